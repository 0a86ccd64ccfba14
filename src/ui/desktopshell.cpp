#include "desktopshell.h"

#include "core/pathfiles.h"
#include "desktopapps.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMimeDatabase>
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
#ifdef Q_OS_WIN
    // The installer only adds the program to "Open with": the default stays a viewer.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
#else
    // The desktop's programs for the file's type, in its order, but never this program
    // itself: where it is the default, the next program opens the file.
    // The list holds PDF files: so is a file the MIME database cannot tell.
    const QMimeType known = QMimeDatabase().mimeTypeForFile(file);
    const QString type = known.isValid() && !known.isDefault() ? known.name()
                                                               : QStringLiteral("application/pdf");
    for (const DesktopApp &app : otherAppsForType(XdgFolders::fromEnvironment(), type,
                                                  QStringLiteral(ORBIVANE_APP_ID ".desktop"),
                                                  QCoreApplication::applicationFilePath())) {
        const QStringList command = launchCommand(app, file);
        if (!command.isEmpty() && QProcess::startDetached(command.front(), command.mid(1)))
            return true;
    }
    return false;
#endif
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
