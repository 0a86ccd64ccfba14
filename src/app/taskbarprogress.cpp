/*
 * Turns a run's progress into what the desktop shows: a percentage clamped to 0–100 in
 * ten-thousandths, and the launcher entry's progress, visibility and urgency.
 */
#include "taskbarprogress.h"

#include <algorithm>
#include <cmath>

namespace orbivane {

int taskbarSteps(double percent)
{
    const double shown = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
    // NaN or infinity shows 0; for example, 37.456 percent becomes 3745.6 and rounds to 3746.
    return int(std::lround(shown * 100.0));
}

QVariantMap launcherEntryProperties(const RunProgress &progress)
{
    return {
        {QStringLiteral("progress"),
         progress.running ? taskbarSteps(progress.percent) / 10000.0 : 0.0},
        {QStringLiteral("progress-visible"), progress.running},
        {QStringLiteral("urgent"), progress.running && progress.failures},
    };
}

} // namespace orbivane
