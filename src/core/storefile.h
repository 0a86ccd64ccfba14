// What stands at the path of a file-backed store. Only a regular file (or a link to
// one) is ever opened: a FIFO would block the opening for good, a device or folder
// would be read as garbage, so anything else counts as a store that cannot be read.
#pragma once

#include <QString>

namespace orbivane {

enum class StoreFileKind {
    Missing, // nothing there yet: the store starts empty and may be created
    Regular, // a regular file, directly or through links
    Other // a FIFO, device, socket or folder: never opened
};

// Looks without opening the path, so it never blocks.
StoreFileKind storeFileKind(const QString &path);

} // namespace orbivane
