// What the work-folder lock does the same on every platform: its handle moves with it,
// and it is given up when its owner ends (release() is the platform's, in the seam).
#include "workfolder.h"

#include <utility>

namespace orbivane {

WorkFolderLock::~WorkFolderLock()
{
    release();
}

WorkFolderLock::WorkFolderLock(WorkFolderLock &&other) noexcept
    : m_handle(std::exchange(other.m_handle, -1))
{
}

WorkFolderLock &WorkFolderLock::operator=(WorkFolderLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_handle = std::exchange(other.m_handle, -1);
    }
    return *this;
}

} // namespace orbivane
