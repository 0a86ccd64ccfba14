#include "removedrows.h"

#include <QTreeWidget>

namespace orbivane {

namespace {
// Enough steps back for any slip of the hand; older removals are let go.
constexpr std::size_t kUndoSteps = 50;
} // namespace

RemovedRows::~RemovedRows()
{
    for (Removal &removal : m_removals)
        qDeleteAll(removal.rows);
}

void RemovedRows::take(QTreeWidget *list, int position, int count)
{
    Removal removal{position, {}};
    if (position == 0 && count == list->topLevelItemCount()) {
        // The whole list at once: one call instead of a row-by-row shuffle.
        removal.rows = list->invisibleRootItem()->takeChildren();
    } else {
        removal.rows.reserve(count);
        for (int i = 0; i < count; ++i)
            removal.rows.append(list->takeTopLevelItem(position));
    }
    removal.rows.removeAll(nullptr);
    if (removal.rows.isEmpty())
        return;
    if (m_removals.size() == kUndoSteps) {
        qDeleteAll(m_removals.front().rows);
        m_removals.erase(m_removals.begin());
    }
    m_removals.push_back(std::move(removal));
}

QTreeWidgetItem *RemovedRows::putBackLast(QTreeWidget *list)
{
    if (m_removals.empty())
        return nullptr;
    Removal removal = std::move(m_removals.back());
    m_removals.pop_back();
    list->insertTopLevelItems(std::min(removal.position, list->topLevelItemCount()), removal.rows);
    return removal.rows.value(0);
}

} // namespace orbivane
