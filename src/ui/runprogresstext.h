// The progress text while a run goes: where it is, which file, in which folder, and,
// once the run has gone on for a few seconds, about how long it has left:
// "Rotating 312 of 5,000: Brief 012.pdf (in …/2019/March) – about 4 minutes left".
// Numbers are written for the given locale; the folder gives way first, from its
// start, when the text would not fit its width.
#pragma once

#include <QLocale>
#include <QString>

#include <chrono>
#include <optional>

class QFontMetrics;

namespace orbivane {

using RunClock = std::chrono::steady_clock;

// How long the files left will take at the pace of those done; nothing while the run
// is too young to judge (under a few seconds, or no file done yet).
std::optional<std::chrono::seconds> estimatedTimeLeft(RunClock::duration elapsed, int filesDone,
                                                      int filesLeft);

// "less than a minute left", "about 4 minutes left", "about 2 h 5 min left".
QString timeLeftText(std::chrono::seconds left, const QLocale &locale);

// folder, its leading part replaced by "…" as far as needed to fit width; the last
// folder alone, elided in its middle, when even that does not fit.
QString elidedFolder(const QString &folder, const QFontMetrics &metrics, int width);

class RunProgressText
{
public:
    explicit RunProgressText(const QLocale &locale = QLocale())
        : m_locale(locale)
    {
    }

    // The run has come to file index (1-based) of count at now: the text to show in
    // width with metrics. The first file's time is the start of the run.
    QString fileStarted(int index, int count, const QString &path, RunClock::time_point now,
                        const QFontMetrics &metrics, int width);

private:
    QLocale m_locale;
    std::optional<RunClock::time_point> m_start;
};

} // namespace orbivane
