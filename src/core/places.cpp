#include "places.h"

#include "pathfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace orbivane {

namespace {

bool isRoot(const QString &path)
{
#ifdef Q_OS_WIN
    return path.size() == 3 && path[1] == u':' && path[2] == kPathSeparator;
#else
    return path.size() == 1;
#endif
}

QString withoutTrailingSeparator(QString path)
{
    path = QDir::toNativeSeparators(path);
    while (path.size() > 1 && path.endsWith(kPathSeparator) && !isRoot(path))
        path.chop(1);
    return path;
}

} // namespace

QString programFolder()
{
    if (QCoreApplication::instance()) {
        // The real file's folder: started through a link (bin/orbivane), the program
        // still finds java/ and Samples/ beside itself.
        const QString real = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
        return withoutTrailingSeparator(real.isEmpty() ? QCoreApplication::applicationDirPath()
                                                       : real);
    }
    return withoutTrailingSeparator(QDir::currentPath());
}

QString temporaryFolder()
{
#ifdef Q_OS_WIN
    const char *const names[] = {"TEMP"};
#else
    const char *const names[] = {"TEMP", "TMPDIR", "XDG_RUNTIME_DIR"};
#endif
    for (const char *name : names) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return withoutTrailingSeparator(value);
    }
#ifdef Q_OS_WIN
    // GetTempPath's answer (TMP, USERPROFILE or the Windows folder).
    return withoutTrailingSeparator(QDir::tempPath());
#else
    return QStringLiteral("/tmp");
#endif
}

QString workFolder()
{
#ifdef Q_OS_WIN
    // TEMP is the user's own on Windows.
    const QString name = QStringLiteral("Orbivane");
#else
    // The temporary folder may be shared (/tmp): the user's number keeps each user's
    // work folder apart from every other user's.
    const QString name = QStringLiteral("orbivane-%1").arg(::geteuid());
#endif
    const QString base = temporaryFolder();
    return base.endsWith(kPathSeparator) ? QString(base + name)
                                         : QString(base + kPathSeparator + name);
}

} // namespace orbivane
