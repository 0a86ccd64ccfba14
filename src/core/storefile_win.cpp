#include "storefile.h"

#include "windowsheader.h"

namespace orbivane {

StoreFileKind storeFileKind(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<LPCWSTR>(path.utf16()));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? StoreFileKind::Missing
                   : StoreFileKind::Other;
    }
    // Folders and devices (a name such as "NUL") are no store.
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0
               ? StoreFileKind::Regular
               : StoreFileKind::Other;
}

} // namespace orbivane
