// Small helpers for tests that work on real files in temporary folders.
#pragma once

#include <QByteArray>
#include <QString>

namespace orbivane::testing {

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
QString corpusFile(const QString &name);

// A page at `rotation` turned by `degrees` (signed, any multiple of 90), as 0 to 270.
constexpr int turnedRotation(int rotation, int degrees)
{
    return ((rotation + degrees) % 360 + 360) % 360;
}

} // namespace orbivane::testing
