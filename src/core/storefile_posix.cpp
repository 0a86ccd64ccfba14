#include "storefile.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace orbivane {

StoreFileKind storeFileKind(const QString &path)
{
    // stat() follows links as the opening would, and never opens a FIFO.
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? StoreFileKind::Missing : StoreFileKind::Other;
    return S_ISREG(info.st_mode) ? StoreFileKind::Regular : StoreFileKind::Other;
}

} // namespace orbivane
