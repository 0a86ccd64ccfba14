// The progress bar: keeps its value as the exact floating-point percentage it was
// given (the run sets i / n * 100 unrounded) and shows its own text on the bar.
#pragma once

#include <QProgressBar>

namespace orbivane {

class FloatProgressBar final : public QProgressBar
{
    Q_OBJECT
public:
    explicit FloatProgressBar(QWidget *parent = nullptr);

    double Value() const { return m_value; }
    // Any value is kept as given; the bar draws it clamped to 0..100.
    void SetValue(double percent);

    QString Text() const { return m_text; }
    void SetText(const QString &text);

    QString text() const override { return m_text; }

private:
    double m_value = 0.0;
    QString m_text;
};

} // namespace orbivane
