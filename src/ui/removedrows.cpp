#include "removedrows.h"

#include <algorithm>

namespace orbivane {

namespace {
// Enough steps back for any slip of the hand; older removals are let go.
constexpr std::size_t kUndoSteps = 50;
} // namespace

void RemovedRows::take(FileListModel &list, int position, int count)
{
    Removal removal{position, list.takeRows(position, count)};
    if (removal.rows.empty())
        return;
    if (m_removals.size() == kUndoSteps)
        m_removals.erase(m_removals.begin());
    m_removals.push_back(std::move(removal));
}

int RemovedRows::putBackLast(FileListModel &list)
{
    if (m_removals.empty())
        return -1;
    Removal removal = std::move(m_removals.back());
    m_removals.pop_back();
    const int position = std::min(removal.position, list.rowCount());
    list.insertFileRows(position, std::move(removal.rows));
    return position;
}

} // namespace orbivane
