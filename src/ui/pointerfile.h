// Pointer images from Windows cursor (.cur) and icon (.ico) files. Qt's image
// plugins read the picture; a cursor file's hot spot (the pixel that points) is read
// from its directory entry, which the image plugins do not pass on. An icon file has
// no hot spot: its centre points.
#pragma once

#include <QCursor>
#include <QString>

#include <optional>

namespace orbivane {

// The pointer in the file at path; nothing when the file is missing or is not a
// readable image. A hot spot outside the picture falls back to its centre.
std::optional<QCursor> LoadPointerFile(const QString &path);

} // namespace orbivane
