// Windows icon and cursor containers, written by hand: Qt writes .ico but not .cur,
// and a cursor file carries its hot spot in its directory entry.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>

// An icon file (.ico) holding image (any size up to 256 x 256).
QByteArray iconFile(const QImage &image);

// A cursor file (.cur) holding image, pointing with the pixel at hotSpot.
QByteArray cursorFile(const QImage &image, QPoint hotSpot);
