#include "runprogresstext.h"

#include <QFontMetrics>

namespace orbivane {

namespace {

// Below this, a pace is mostly start-up: no estimate yet.
constexpr auto kEstimateAfter = std::chrono::seconds(3);
constexpr QChar kEllipsis = u'\u2026';

// The platform's separators: on Windows either kind, elsewhere "\\" is part of a name.
bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'/' || c == u'\\';
#else
    return c == u'/';
#endif
}

// Where the file's name starts in path, after its last separator.
qsizetype nameStart(const QString &path)
{
    qsizetype at = path.size();
    while (at > 0 && !isSeparator(path.at(at - 1)))
        --at;
    return at;
}

} // namespace

std::optional<std::chrono::seconds> estimatedTimeLeft(RunClock::duration elapsed, int filesDone,
                                                      int filesLeft)
{
    if (elapsed < kEstimateAfter || filesDone < 1 || filesLeft < 0)
        return std::nullopt;
    const double perFile = std::chrono::duration<double>(elapsed).count() / filesDone;
    return std::chrono::seconds(qRound64(perFile * filesLeft));
}

QString timeLeftText(std::chrono::seconds left, const QLocale &locale)
{
    const qint64 seconds = left.count();
    if (seconds < 60)
        return QStringLiteral("less than a minute left");
    const qint64 minutes = (seconds + 30) / 60;
    if (minutes < 90)
        return minutes == 1 ? QStringLiteral("about 1 minute left")
                            : QStringLiteral("about %1 minutes left").arg(locale.toString(minutes));
    return QStringLiteral("about %1 h %2 min left")
        .arg(locale.toString(minutes / 60), locale.toString(minutes % 60));
}

namespace {

QChar folderSeparator(const QString &folder)
{
    return isSeparator(u'\\') && folder.contains(u'\\') ? u'\\' : u'/';
}

// The shortest form elidedFolder gives before it cuts into a name: "…/March".
QString shortestFolder(const QString &folder)
{
    const QChar separator = folderSeparator(folder);
    const QStringList parts = folder.split(separator, Qt::SkipEmptyParts);
    return parts.size() > 1 ? QString(kEllipsis) + separator + parts.last() : folder;
}

} // namespace

QString elidedFolder(const QString &folder, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(folder) <= width)
        return folder;
    const QChar separator = folderSeparator(folder);
    QStringList parts = folder.split(separator, Qt::SkipEmptyParts);
    while (parts.size() > 1) {
        parts.removeFirst();
        QString shortened = QString(kEllipsis) + separator + parts.join(separator);
        if (metrics.horizontalAdvance(shortened) <= width)
            return shortened;
    }
    return metrics.elidedText(parts.value(0, folder), Qt::ElideMiddle, width);
}

QString RunProgressText::fileStarted(int index, int count, const QString &path,
                                     RunClock::time_point now, const QFontMetrics &metrics,
                                     int width)
{
    if (!m_start || index <= 1)
        m_start = now;
    QString suffix = QStringLiteral(")");
    if (const auto left = estimatedTimeLeft(now - *m_start, index - 1, count - index + 1))
        suffix += QStringLiteral(" \u2013 ") + timeLeftText(*left, m_locale);
    const QString lead = QStringLiteral("Rotating %1 of %2: ")
                             .arg(m_locale.toString(index), m_locale.toString(count));
    const QString inFolder = QStringLiteral(" (in ");
    const qsizetype split = nameStart(path);
    // The folder without its closing separator; the root keeps its own.
    QString fullFolder = path.left(split);
    if (fullFolder.size() > 1)
        fullFolder.chop(1);
    const int room = std::max(0, width - metrics.horizontalAdvance(lead + inFolder + suffix));
    // The folder gives way first, down to its own last part, then to an ellipsis; the
    // name only after it, and it keeps at least half of the room.
    const int folderFloor = std::min(metrics.horizontalAdvance(shortestFolder(fullFolder)),
                                     metrics.horizontalAdvance(QString(kEllipsis)) * 3);
    const int nameRoom = std::max(room / 2, room - folderFloor);
    const QString name = metrics.elidedText(path.mid(split), Qt::ElideMiddle, nameRoom);
    const QString folder = elidedFolder(fullFolder, metrics,
                                        room - metrics.horizontalAdvance(name));
    return lead + name + inFolder + folder + suffix;
}

} // namespace orbivane
