// The file list: its column, adding and finding rows, the three ways of emptying it
// (Clear List, the Delete key, a double-click), all refused while the window shows
// the hourglass, and Ctrl+Z, which puts the rows removed last back.
#include "form1.h"

#include "filelistview.h"
#include "removedrows.h"

#include "core/apperror.h"
#include "core/errortrap.h"

#include <QHeaderView>
#include <QUrl>

namespace orbivane {

FileListModel &Form1::rows() const
{
    return *m_fileList->rows();
}

void Form1::setUpListColumn()
{
    rows().setHeaderData(kPathColumn, Qt::Horizontal, QString::fromUtf16(kListColumnHeader));
    m_fileList->header()->resizeSection(kPathColumn, twipsToPixels(kListColumnWidthTwips));
}

void Form1::addRow(const QString &path)
{
    rows().appendRow(path);
}

void Form1::addPathsAsDropped(const QStringList &paths)
{
    QList<QUrl> items;
    items.reserve(paths.size());
    for (const QString &path : paths)
        items.append(QUrl::fromLocalFile(path));
    addItemsAsDropped(items);
}

bool Form1::listContains(const QString &path) const
{
    return rows().containsPath(path);
}

int Form1::rowCount() const
{
    return rows().rowCount();
}

QString Form1::rowText(int index) const
{
    if (index < 1 || index > rowCount())
        throw AppError(ErrorNumber::IndexOutOfBounds);
    return rows().row(index - 1).path;
}

void Form1::clearList()
{
    ErrorTrap trap{dialogs(), Procedure::ClearList};
    if (trap.test(ClearListStep::CheckNotBusy, [&] { return !isBusy(); }))
        trap.run([&] {
            m_removedRows->take(rows(), 0, rowCount());
            updateChoiceColumn();
        });
}

void Form1::removeRowByKey(int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Delete)
        return;
    // Delete removes only a row in sight: a selected row scrolled away is shown
    // first, and the next Delete removes it.
    const int selected = m_fileList->selectedRow();
    if (selected >= 0 && !rowInSight(selected)) {
        m_fileList->scrollTo(m_fileList->rowIndex(selected));
        return;
    }
    removeSelectedRow();
}

void Form1::removeRowByDoubleClick()
{
    removeSelectedRow();
}

void Form1::removeSelectedRow()
{
    if (isBusy() || rowCount() == 0)
        return;
    const int selected = m_fileList->selectedRow();
    if (selected < 0)
        return;
    m_removedRows->take(rows(), selected, 1);
    updateChoiceColumn();
}

bool Form1::rowInSight(int row) const
{
    const QRect rect = m_fileList->rowRect(row);
    return rect.isValid() && rect.top() >= 0 && rect.bottom() < m_fileList->viewport()->height();
}

void Form1::followCurrentRow()
{
    // The list's own following is off for the row drag, which scrolls by itself; the
    // keyboard's moves still keep the current row in sight.
    connect(m_fileList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && !m_dragActive)
                    m_fileList->scrollTo(current);
            });
}

bool Form1::canPutBackRemovedRows() const
{
    return !m_removedRows->isEmpty() && !isBusy() && !isRotating();
}

void Form1::putBackRemovedRows()
{
    if (!canPutBackRemovedRows())
        return;
    const int first = m_removedRows->putBackLast(rows());
    if (first < 0)
        return;
    m_fileList->setCurrentRow(first);
    m_fileList->scrollTo(m_fileList->rowIndex(first));
    updateChoiceColumn();
}

} // namespace orbivane
