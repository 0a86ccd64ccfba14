#include "filelistview.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace orbivane {

FileListView::FileListView(QWidget *parent)
    : QTreeView(parent)
    , m_rows(new FileListModel(this))
{
    setModel(m_rows);
    setColumnHidden(kChoiceColumn, true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Every row is one line of the same font: lets the view lay out tens of
    // thousands of rows without measuring each one.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A row's text is the path the run will read: no editing in place.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

int FileListView::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

int FileListView::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void FileListView::setCurrentRow(int row)
{
    setCurrentIndex(rowIndex(row));
}

void FileListView::keyPressEvent(QKeyEvent *event)
{
    // The Menu key and Shift+F10 ask for the menu of the current row; taken here, so
    // the menu shows once whichever way the platform passes the key on.
    if ((event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        event->accept();
        emit contextMenuAsked(keyboardMenuPosition());
        return;
    }
    emit keyDown(event->key(), event->modifiers());
    QTreeView::keyPressEvent(event);
}

void FileListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    emit doubleClick();
}

void FileListView::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
    QTreeView::mousePressEvent(event);
}

void FileListView::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
    QTreeView::mouseMoveEvent(event);
}

void FileListView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void FileListView::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
    emit dragOver(event);
}

void FileListView::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
    emit dragOver(event);
}

void FileListView::contextMenuEvent(QContextMenuEvent *event)
{
    emit contextMenuAsked(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                      : keyboardMenuPosition());
}

QPoint FileListView::keyboardMenuPosition() const
{
    const QRect row = visualRect(currentIndex());
    const QPoint at = row.isValid() ? QPoint(row.left() + 16, row.bottom()) : QPoint(16, 16);
    return viewport()->mapToGlobal(at);
}

void FileListView::dropEvent(QDropEvent *event)
{
    event->ignore();
    emit drop(event);
}

} // namespace orbivane
