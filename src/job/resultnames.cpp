#include "resultnames.h"

#include "core/pathfiles.h"

#include <QSet>

namespace orbivane {

namespace {

// Names that the folder's file system takes for one file.
QString nameKey(const QString &name)
{
#ifdef Q_OS_WIN
    return name.toCaseFolded();
#else
    return name;
#endif
}

} // namespace

QString numberedName(const QString &name, int number)
{
    // A leading dot starts a hidden name, not an extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString suffix = QStringLiteral(" (%1)").arg(number);
    if (dot <= 0)
        return name + suffix;
    return name.left(dot) + suffix + name.mid(dot);
}

std::vector<ResultName> resultNamesInOneFolder(const QStringList &sources,
                                               const std::vector<bool> &inPlace,
                                               const std::vector<bool> &skip)
{
    const std::size_t count = std::size_t(sources.size());
    std::vector<ResultName> names(count);
    // Every own name is reserved up front, so a renamed result never takes the name
    // that a later file of the run keeps.
    QSet<QString> reserved;
    QSet<QString> claimed;
    for (std::size_t i = 0; i < count; ++i) {
        names[i].name = FileNameOf(sources[qsizetype(i)]);
        if (skip[i])
            continue;
        reserved.insert(nameKey(names[i].name));
        // A file rotated in place is its own result: nothing may be written over it.
        if (inPlace[i])
            claimed.insert(nameKey(names[i].name));
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (skip[i] || inPlace[i])
            continue;
        const QString own = names[i].name;
        if (!claimed.contains(nameKey(own))) {
            claimed.insert(nameKey(own));
            continue;
        }
        QString candidate;
        for (int number = 2;; ++number) {
            candidate = numberedName(own, number);
            const QString key = nameKey(candidate);
            if (!reserved.contains(key) && !claimed.contains(key))
                break;
        }
        claimed.insert(nameKey(candidate));
        names[i] = {candidate, true};
    }
    return names;
}

} // namespace orbivane
