#include "pointerfile.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace orbivane {

namespace {

struct HotSpot
{
    int x = -1; // -1, -1: the centre, as QCursor takes it
    int y = -1;
};

// The hot spot of the first image of a cursor file: ICONDIR (reserved 0, type 2,
// count) then the first ICONDIRENTRY, whose planes and bit-count words hold the hot
// spot in a cursor file.
HotSpot readHotSpot(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(6 + 16);
    if (head.size() < 22)
        return {};
    const auto word = [&](int at) { return qFromLittleEndian<quint16>(head.constData() + at); };
    if (word(0) != 0 || word(2) != 2 || word(4) == 0)
        return {};
    return {word(6 + 4), word(6 + 6)};
}

} // namespace

std::optional<QCursor> LoadPointerFile(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    HotSpot spot = readHotSpot(path);
    if (spot.x >= image.width() || spot.y >= image.height())
        spot = {};
    return QCursor(QPixmap::fromImage(image), spot.x, spot.y);
}

} // namespace orbivane
