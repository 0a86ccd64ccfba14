// A frame of the window: a group box drawn as a plain line rectangle with its
// caption set into the top line, on the window's own (white) background. The
// platform style would fill group boxes with a tint, which darkens nested frames.
#pragma once

#include <QGroupBox>

namespace orbivane {

class FrameBox final : public QGroupBox
{
    Q_OBJECT
public:
    explicit FrameBox(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace orbivane
