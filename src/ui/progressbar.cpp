#include "progressbar.h"

#include <algorithm>
#include <cmath>

namespace orbivane {

namespace {
// Drawn in hundredths of a percent, so a long run still moves smoothly.
constexpr int kSteps = 10000;
} // namespace

FloatProgressBar::FloatProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    setRange(0, kSteps);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
    QProgressBar::setValue(0);
}

void FloatProgressBar::SetValue(double percent)
{
    m_value = percent;
    const double shown = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
    QProgressBar::setValue(static_cast<int>(std::lround(shown * (kSteps / 100))));
    update();
}

void FloatProgressBar::SetText(const QString &text)
{
    m_text = text;
    update();
}

} // namespace orbivane
