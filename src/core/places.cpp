#include "places.h"

#include <QCoreApplication>
#include <QDir>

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
    if (QCoreApplication::instance())
        return withoutTrailingSeparator(QCoreApplication::applicationDirPath());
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
