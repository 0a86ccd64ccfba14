#include "places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orbivane {

namespace {
QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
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

QString workFolder()
{
    for (const char *name : {"TEMP", "TMPDIR"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return withoutTrailingSeparator(value);
    }
    return QStringLiteral("/tmp");
}

} // namespace orbivane
