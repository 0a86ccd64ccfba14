#include "desktopshell.h"

#include "core/pathfiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace orbivane {

bool DesktopShell::showInFolder(const QString &file)
{
    return openFolder(FolderOf(file));
}

bool QtDesktopShell::openFolder(const QString &folder)
{
    // A local-file URL, never a text the desktop would parse: spaces, "#", "?" or
    // a leading "-" in the path stay part of the folder's name.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool QtDesktopShell::openFile(const QString &file)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool QtDesktopShell::showInFolder(const QString &file)
{
    // Each argument reaches the program intact: no shell ever reads the path.
#ifdef Q_OS_WIN
    if (QProcess::startDetached(QStringLiteral("explorer.exe"),
                                {QStringLiteral("/select,") + QDir::toNativeSeparators(file)}))
        return true;
#else
    // The desktop's file manager picks the file out when it offers the common interface
    // for that; without one, the folder alone is shown.
    // dbus-send splits an array at commas: a comma in the name travels percent-encoded.
    const QString url =
        QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded).replace(u',', QStringLiteral("%2C"));
    QProcess ask;
    ask.start(QStringLiteral("dbus-send"),
              {QStringLiteral("--session"), QStringLiteral("--print-reply"),
               QStringLiteral("--dest=org.freedesktop.FileManager1"),
               QStringLiteral("/org/freedesktop/FileManager1"),
               QStringLiteral("org.freedesktop.FileManager1.ShowItems"),
               QStringLiteral("array:string:") + url, QStringLiteral("string:")});
    if (ask.waitForFinished(3000) && ask.exitStatus() == QProcess::NormalExit
        && ask.exitCode() == 0)
        return true;
    ask.kill();
#endif
    return DesktopShell::showInFolder(file);
}

DesktopShell &systemDesktopShell()
{
    static QtDesktopShell shell;
    return shell;
}

} // namespace orbivane
