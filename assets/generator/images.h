// The program's own pictures, drawn with QPainter.
#pragma once

#include <QImage>
#include <QPoint>

class QPainter;

// The program icon: a page turning under a circular arrow.
QImage programIcon(int size);
// The same picture on any paint device, in a 256 x 256 square (for the scalable icon).
void drawProgramIcon(QPainter &painter);

// The hand over push buttons, 32 x 32, pointing with the tip of its index finger.
QImage handPointer();
QPoint handPointerHotSpot();

// The pointer while a row is dragged: a row between an up and a down arrow, 32 x 32,
// pointing with its centre.
QImage dragPointer();
