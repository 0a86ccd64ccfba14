// The file list: its column, adding and finding rows, the three ways of emptying it
// (Clear List, the Delete key, a double-click), all refused while the window shows
// the hourglass, and Ctrl+Z, which puts the rows removed last back.
#include "form1.h"

#include "filelistview.h"
#include "removedrows.h"

#include "core/apperror.h"
#include "core/errortrap.h"

#include <QHeaderView>

namespace orbivane {

void Form1::SetUpListColumn()
{
    m_fileList->setHeaderLabels({QString::fromUtf16(kListColumnHeader), QString()});
    m_fileList->header()->resizeSection(0, twipsToPixels(kListColumnWidthTwips));
}

void Form1::AddRow(const QString &path)
{
    m_fileList->addTopLevelItem(new QTreeWidgetItem(QStringList{path}));
}

bool Form1::ListContains(const QString &path) const
{
    bool found = false;
    const int rows = m_fileList->topLevelItemCount();
    for (int row = 0; row < rows; ++row) {
        if (m_fileList->topLevelItem(row)->text(0) == path)
            found = true;
    }
    return found;
}

int Form1::RowCount() const
{
    return m_fileList->topLevelItemCount();
}

QString Form1::RowText(int index) const
{
    if (index < 1 || index > m_fileList->topLevelItemCount())
        throw AppError(ErrorNumber::IndexOutOfBounds);
    return m_fileList->topLevelItem(index - 1)->text(0);
}

void Form1::PushButton5_Click()
{
    ErrorTrap trap{dialogs(), Procedure::ClearList};
    if (trap.test(ClearListStep::CheckNotBusy, [&] { return !IsBusy(); }))
        trap.run([&] {
            m_removedRows->take(m_fileList, 0, m_fileList->topLevelItemCount());
            UpdateChoiceColumn();
        });
}

void Form1::ListView1_KeyDown(int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Delete)
        return;
    // Delete removes only a row in sight: a selected row scrolled away is shown
    // first, and the next Delete removes it.
    QTreeWidgetItem *selected = m_fileList->selectedItems().value(0);
    if (selected && !rowInSight(selected)) {
        m_fileList->scrollToItem(selected);
        return;
    }
    RemoveSelectedRow();
}

void Form1::ListView1_DblClick()
{
    RemoveSelectedRow();
}

void Form1::RemoveSelectedRow()
{
    if (IsBusy() || m_fileList->topLevelItemCount() == 0)
        return;
    const QList<QTreeWidgetItem *> selected = m_fileList->selectedItems();
    if (selected.isEmpty())
        return;
    m_removedRows->take(m_fileList, m_fileList->indexOfTopLevelItem(selected.first()), 1);
    UpdateChoiceColumn();
}

bool Form1::rowInSight(QTreeWidgetItem *row) const
{
    const QRect rect = m_fileList->visualItemRect(row);
    return rect.isValid() && rect.top() >= 0 && rect.bottom() < m_fileList->viewport()->height();
}

void Form1::followCurrentRow()
{
    // The list's own following is off for the row drag, which scrolls by itself; the
    // keyboard's moves still keep the current row in sight.
    connect(m_fileList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current && !m_dragActive)
            m_fileList->scrollToItem(current);
    });
}

bool Form1::canPutBackRemovedRows() const
{
    return !m_removedRows->isEmpty() && !IsBusy() && !IsRotating();
}

void Form1::putBackRemovedRows()
{
    if (!canPutBackRemovedRows())
        return;
    QTreeWidgetItem *first = m_removedRows->putBackLast(m_fileList);
    if (!first)
        return;
    m_fileList->setCurrentItem(first);
    m_fileList->scrollToItem(first);
    UpdateChoiceColumn();
}

} // namespace orbivane
