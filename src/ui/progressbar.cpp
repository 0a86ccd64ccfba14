#include "progressbar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include <algorithm>
#include <cmath>

namespace orbivane {

namespace {
// Drawn in hundredths of a percent, so a long run still moves smoothly.
constexpr int kSteps = 10000;

// What a screen reader reads: the percentage (not the hundredths the bar is drawn in)
// and, as the value's text, what the bar shows ("Processing: a.pdf").
class AccessibleProgressBar final
    : public QAccessibleWidget
    , public QAccessibleValueInterface
{
public:
    explicit AccessibleProgressBar(FloatProgressBar *bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text what) const override
    {
        if (what == QAccessible::Value)
            return bar()->Text();
        return QAccessibleWidget::text(what);
    }

    QVariant currentValue() const override
    {
        const double value = bar()->Value();
        return std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0.0;
    }
    void setCurrentValue(const QVariant &) override {} // shown, not set by the user
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    FloatProgressBar *bar() const { return static_cast<FloatProgressBar *>(widget()); }
};

QAccessibleInterface *accessibleProgressBar(const QString &className, QObject *object)
{
    if (className == QLatin1String(FloatProgressBar::staticMetaObject.className()))
        return new AccessibleProgressBar(static_cast<FloatProgressBar *>(object));
    return nullptr;
}
} // namespace

FloatProgressBar::FloatProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleProgressBar);
        return true;
    }();
    (void)factoryInstalled;
    setRange(0, kSteps);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
    QProgressBar::setValue(0);
}

void FloatProgressBar::SetValue(double percent)
{
    m_value = percent;
    const double shown = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
    QProgressBar::setValue(static_cast<int>(std::lround(shown * (kSteps / 100.0))));
    update();
    QAccessibleValueChangeEvent changed(this, shown);
    QAccessible::updateAccessibility(&changed);
}

void FloatProgressBar::SetText(const QString &text)
{
    m_text = text;
    update();
    // The value's text is what changed; readers re-read it on a value change.
    QAccessibleValueChangeEvent changed(this, m_value);
    QAccessible::updateAccessibility(&changed);
}

} // namespace orbivane
