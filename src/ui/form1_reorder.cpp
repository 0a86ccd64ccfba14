// Reordering rows by dragging with the button held. Rows never move: each time the
// pointer passes over another row, the dragged path and that row's path exchange
// places, so the path travels one row at a time. Near the top or bottom of the
// screen the list brings the next row into view.
#include "form1.h"

#include "filelistview.h"
#include "pointerfile.h"

#include <QEvent>
#include <QMouseEvent>

namespace orbivane {

namespace {

// Screen lines (pixels from the top of the screen) above which a drag brings the
// row above into view, and from which on it brings the row below into view.
constexpr int kScrollUpBelowY = 305;
constexpr int kScrollDownFromY = 365;

// Hands the list viewport's mouse moves to a function that may take them over.
class MoveHook final : public QObject
{
public:
    MoveHook(QObject *parent, std::function<bool(QMouseEvent *)> takeOver)
        : QObject(parent)
        , m_takeOver(std::move(takeOver))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove && m_takeOver(static_cast<QMouseEvent *>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QMouseEvent *)> m_takeOver;
};

} // namespace

void Form1::setUpRowReordering()
{
    // While a row is dragged its moves belong to the exchange alone: the list's own
    // drag-selection would select rows the path never reached, and its edge
    // auto-scroll would scroll on top of the drag's own scrolling.
    m_fileList->setAutoScroll(false);
    m_fileList->viewport()->installEventFilter(new MoveHook(this, [this](QMouseEvent *event) {
        if (!m_dragActive)
            return false;
        if (event->buttons() == Qt::NoButton) {
            // The release went elsewhere (the window lost the mouse mid-drag): a
            // pointer merely passing over the rows must not move paths.
            endRowDrag(Qt::NoButton, event->modifiers(), event->position().toPoint());
            return false;
        }
        dragRowTo(event->buttons(), event->modifiers(), event->position().toPoint());
        return true;
    }));
}

void Form1::showListDragPointer(bool show)
{
    m_listShowsDragPointer = show;
    showPointerOverControls();
}

void Form1::armRowDrag(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    m_dragActive = true;
}

void Form1::takeDraggedRow(int pressedRow)
{
    // A missing or unreadable drag.ico must not keep the row from being dragged:
    // the list then shows the standard drag pointer.
    m_listDragPointer = LoadPointerFile(programFolder() + QStringLiteral("/drag.ico"))
                            .value_or(QCursor(Qt::DragMoveCursor));
    showListDragPointer(true);
    // The list never starts a drag of its own (its rows are not draggable), so a
    // row drag can never arrive as a drop of files.
    const int selected = m_fileList->selectedRow();
    m_dragItem = QPersistentModelIndex(m_fileList->rowIndex(selected >= 0 ? selected : pressedRow));
}

void Form1::dragRowTo(Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos)
{
    if (!isBusy())
        setMousePointer(Pointer::Default);
    if (!m_dragActive)
        return;

    const int hitRow = m_fileList->rowAt(pos);
    // A row removed since it was armed is no row any more.
    const int dragRow = m_dragItem.isValid() ? m_dragItem.row() : -1;
    if (hitRow < 0 || dragRow < 0 || rows().row(hitRow).path == rows().row(dragRow).path)
        return;

    rows().exchangeRows(dragRow, hitRow);
    m_fileList->setCurrentRow(hitRow);
    m_dragItem = QPersistentModelIndex(m_fileList->rowIndex(hitRow));

    const int screenY = m_context.cursorPosition().y();
    if (screenY < kScrollUpBelowY) {
        if (hitRow > 0)
            m_fileList->scrollTo(m_fileList->rowIndex(hitRow - 1));
    } else if (screenY >= kScrollDownFromY) {
        if (hitRow + 1 < rowCount())
            m_fileList->scrollTo(m_fileList->rowIndex(hitRow + 1));
    }
}

void Form1::endRowDrag(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    m_dragActive = false;
    showListDragPointer(false);
}

} // namespace orbivane
