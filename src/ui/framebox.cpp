/*
 * Paints the group box itself instead of leaving it to the style: a Mid-coloured rectangle whose
 * top edge runs at half the caption's height, then the caption on a Window-coloured patch that
 * hides the line behind it.
 */
#include "framebox.h"

#include <QPainter>

namespace orbivane {

FrameBox::FrameBox(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const bool captioned = !title().isEmpty();
    // The top line runs through the middle of the caption.
    const int lineTop = captioned ? metrics.height() / 2 : 0;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, lineTop, -1, -1));
    if (!captioned)
        return;
    // The patch starts 6 px in and is 6 px wider than the text, so the centred caption keeps a 3
    // px gap from the line on each side.
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 6, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

} // namespace orbivane
