// The file list: its column, adding and finding rows, and the three ways of
// emptying it (Clear List, the Delete key, a double-click), all refused while the
// window shows the hourglass.
#include "form1.h"

#include "filelistview.h"

#include "core/apperror.h"
#include "core/errortrap.h"

#include <QHeaderView>

namespace orbivane {

namespace {
// The list control's own error for a row index it does not have.
} // namespace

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
            m_fileList->clear();
            UpdateChoiceColumn();
        });
}

void Form1::ListView1_KeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Delete)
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
    delete selected.first();
    UpdateChoiceColumn();
}

} // namespace orbivane
