// The rows last taken out of the file list, kept whole (path, own choices, marks) so
// that Ctrl+Z can put them back where they stood. Each removal is one block of
// neighbouring rows: one row, or the whole list.
#pragma once

#include "filelistmodel.h"

#include <vector>

namespace orbivane {

class RemovedRows final
{
public:
    // Takes the rows from position on (count of them) out of list and keeps them.
    void take(FileListModel &list, int position, int count);
    bool isEmpty() const { return m_removals.empty(); }
    // Puts the rows of the last removal back into list, at their old position (or at
    // the end, when the list has since become shorter); the first of them, or -1.
    int putBackLast(FileListModel &list);

private:
    struct Removal
    {
        int position;
        std::vector<FileRow> rows;
    };
    std::vector<Removal> m_removals;
};

} // namespace orbivane
