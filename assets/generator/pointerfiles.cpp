#include "pointerfiles.h"

#include <QtEndian>

namespace {

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The classic entry image: a BITMAPINFOHEADER of twice the height, 32-bit BGRA rows
// bottom up, then the 1-bit AND mask (1 = transparent), rows padded to 4 bytes.
QByteArray dibImage(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h * 2));
    put16(out, 1); // planes
    put16(out, 32); // bits per pixel
    put32(out, 0); // BI_RGB
    put32(out, quint32(w * h * 4 + maskStride * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
            out.append(char(qAlpha(line[x])));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

QByteArray container(const QImage &image, quint16 type, quint16 word1, quint16 word2)
{
    const QByteArray data = dibImage(image);
    QByteArray out;
    put16(out, 0);
    put16(out, type);
    put16(out, 1); // one image
    out.append(char(image.width() >= 256 ? 0 : image.width()));
    out.append(char(image.height() >= 256 ? 0 : image.height()));
    out.append(char(0)); // no palette
    out.append(char(0));
    put16(out, word1); // icon: planes; cursor: hot spot x
    put16(out, word2); // icon: bits per pixel; cursor: hot spot y
    put32(out, quint32(data.size()));
    put32(out, 6 + 16);
    out.append(data);
    return out;
}

} // namespace

QByteArray iconFile(const QImage &image)
{
    return container(image, 1, 1, 32);
}

QByteArray cursorFile(const QImage &image, QPoint hotSpot)
{
    return container(image, 2, quint16(hotSpot.x()), quint16(hotSpot.y()));
}
