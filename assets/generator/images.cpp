/*
 * Paints the program icon and two 32 x 32 pointer images onto transparent ARGB images.
 * drawProgramIcon draws the icon in a fixed 256 x 256 square, so programIcon only has to scale the
 * painter to reach any size, and other paint devices can call it directly. Each pointer is built
 * from a union of simple paths, so its outline is stroked as one shape.
 */
#include "images.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

namespace {

QImage transparentImage(int width, int height)
{
    // A new QImage holds uninitialised pixels, so this fill is what keeps every undrawn pixel
    // see-through.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPainterPath roundedRect(qreal x, qreal y, qreal w, qreal h, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

} // namespace

QImage programIcon(int size)
{
    QImage image = transparentImage(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 256-unit square onto the image. For size 16 the factor is 0.0625, so the tile's
    // 8-unit margin becomes half a pixel.
    p.scale(size / 256.0, size / 256.0);
    drawProgramIcon(p);
    return image;
}

void drawProgramIcon(QPainter &p)
{
    // Tile.
    QLinearGradient tile(0, 0, 0, 256);
    tile.setColorAt(0, QColor(0x3a, 0x7b, 0xc8));
    tile.setColorAt(1, QColor(0x1b, 0x3f, 0x72));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawPath(roundedRect(8, 8, 240, 240, 44));

    // Circular arrow, clockwise, around the page.
    const QPointF centre(128, 130);
    const qreal radius = 92;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 100);
    // A negative sweep runs clockwise on screen, from 100 degrees (just left of the top) through
    // 290 degrees to 170 degrees. This leaves a 70-degree gap at the upper left.
    arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 100, -290);
    QPen arrowPen(QColor(0xf5, 0xa6, 0x23), 16, Qt::SolidLine, Qt::RoundCap);
    p.setPen(arrowPen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // Head at the arc's end (angle 100 - 290 = -190 degrees), pointing along the turn.
    const qreal end = -190.0 * M_PI / 180.0;
    // Screen y grows downward, hence the minus. Worked through: cos(-190°) ≈ -0.985 and sin(-190°)
    // ≈ 0.174, so the tip is near (37.4, 114.0) and along ≈ (0.174, -0.985) points up the screen,
    // into the gap.
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    const QPointF along(std::sin(end), std::cos(end)); // clockwise tangent on screen
    const QPointF outward(std::cos(end), -std::sin(end));
    QPolygonF head;
    head << tip + along * 30 << tip + outward * 24 - along * 4 << tip - outward * 24 - along * 4;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf5, 0xa6, 0x23));
    p.drawPolygon(head);

    // The page, turned a little, with a folded corner and lines of text.
    p.save();
    p.translate(centre);
    // A negative angle turns counterclockwise on screen. Because the page rect is centred on the
    // origin, after the translate it turns about the arrow's centre (128, 130).
    p.rotate(-14);
    const QRectF page(-50, -64, 100, 128);
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - 26, page.top());
    sheet.lineTo(page.right(), page.top() + 26);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    p.setBrush(QColor(0x1b, 0x3f, 0x72, 90));
    p.drawPath(sheet.translated(5, 6)); // shadow
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(page.right() - 26, page.top());
    fold.lineTo(page.right() - 26, page.top() + 26);
    fold.lineTo(page.right(), page.top() + 26);
    fold.closeSubpath();
    p.setBrush(QColor(0xc9, 0xd6, 0xe6));
    p.drawPath(fold);
    p.setBrush(QColor(0x9a, 0xad, 0xc6));
    for (int line = 0; line < 6; ++line) {
        const qreal width = (line == 0) ? 44 : (line % 3 == 2 ? 52 : 72);
        p.drawRoundedRect(QRectF(page.left() + 14, page.top() + 22 + line * 16, width, 7), 3, 3);
    }
    p.restore();
}

QImage handPointer()
{
    QImage image = transparentImage(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Index finger straight up, three bent fingers, the thumb on the left, the palm.
    QPainterPath hand = roundedRect(8.5, 0.5, 5, 18, 2.5);
    hand = hand.united(roundedRect(13.5, 9.5, 4, 10, 2));
    hand = hand.united(roundedRect(17.5, 10.5, 4, 10, 2));
    hand = hand.united(roundedRect(21.5, 12.5, 4, 9, 2));
    QPainterPath thumb;
    thumb.moveTo(9, 17.5);
    thumb.lineTo(5, 13.5);
    thumb.cubicTo(3, 11.5, 0.5, 13.5, 2.5, 16);
    thumb.lineTo(9, 24);
    thumb.closeSubpath();
    hand = hand.united(thumb);
    hand = hand.united(roundedRect(8.5, 15.5, 17, 11, 3));
    hand = hand.united(roundedRect(10.5, 24.5, 13, 6, 2));
    // Merges the overlapping pieces into one outline, so the 1-pixel stroke traces only the outer
    // edge and not the seams. The .5 coordinates put those strokes on pixel centres.
    hand = hand.simplified();

    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Creases between the bent fingers.
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(13.5, 12), QPointF(13.5, 17));
    p.drawLine(QPointF(17.5, 12), QPointF(17.5, 17));
    p.drawLine(QPointF(21.5, 14), QPointF(21.5, 18));
    return image;
}

QPoint handPointerHotSpot()
{
    // Column 10, row 0 lies on the top edge of the index finger, which spans x 8.5 to 13.5 from y
    // 0.5.
    return {10, 0};
}

QImage dragPointer()
{
    QImage image = transparentImage(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor ink(0x1b, 0x3f, 0x72);
    // The row being carried.
    p.setPen(QPen(ink, 1.0));
    p.setBrush(QColor(0xcf, 0xe0, 0xf5));
    p.drawRoundedRect(QRectF(3.5, 12.5, 25, 7), 2, 2);
    p.setPen(QPen(QColor(0x6f, 0x8a, 0xb0), 1.0));
    p.drawLine(QPointF(7, 16), QPointF(22, 16));

    // Up and down arrows, white-edged so they show on any background.
    QPainterPath arrows;
    QPolygonF up;
    up << QPointF(16, 0.5) << QPointF(22, 7.5) << QPointF(18, 7.5) << QPointF(18, 11)
       << QPointF(14, 11) << QPointF(14, 7.5) << QPointF(10, 7.5);
    QPolygonF down;
    for (const QPointF &point : up)
        down << QPointF(point.x(), 32 - point.y());
    arrows.addPolygon(up);
    arrows.closeSubpath();
    arrows.addPolygon(down);
    arrows.closeSubpath();
    QPainterPathStroker edge;
    edge.setWidth(2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The 2-unit stroke reaches one unit outside the arrows. It is filled white together with the
    // arrows, then the arrows are overdrawn in ink, which leaves a one-unit white rim.
    p.drawPath(edge.createStroke(arrows).united(arrows));
    p.setBrush(ink);
    p.drawPath(arrows);
    return image;
}
