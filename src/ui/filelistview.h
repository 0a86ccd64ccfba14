// The file list control: a QTreeView of a FileListModel in report style that hands the window every
// event the list's handlers need (keys, double-clicks anywhere, mouse down/move/up,
// drag-over and drop, the context menu) as signals, and leaves drop handling and row
// reordering to those handlers instead of doing its own. Its first column holds the
// paths; a narrow second one shows a row's own choices and stays hidden until a row
// has some.
#pragma once

#include "filelistmodel.h"

#include <QPoint>
#include <QTreeView>

class QDragMoveEvent;
class QDropEvent;

namespace orbivane {

class FileListView final : public QTreeView
{
    Q_OBJECT
public:
    explicit FileListView(QWidget *parent = nullptr);

    FileListModel *rows() const { return m_rows; }
    int rowCount() const { return m_rows->rowCount(); }
    // The index of a row's path, 0-based; invalid for no such row.
    QModelIndex rowIndex(int row) const { return m_rows->index(row, kPathColumn); }
    // The current row and the selected one (-1: none); the current row becomes the
    // selected one, as a click makes it.
    int currentRow() const;
    int selectedRow() const;
    void setCurrentRow(int row);
    // Where row is drawn in the viewport; empty for no such row.
    QRect rowRect(int row) const { return visualRect(rowIndex(row)); }
    // The row at pos in the viewport; -1 for none.
    int rowAt(QPoint pos) const { return indexAt(pos).row(); }

signals:
    void keyDown(int key, Qt::KeyboardModifiers shift);
    // Any double-click in the list, on a row or on the empty space below the rows.
    void doubleClick();
    // Positions are in the list's viewport coordinates (where itemAt() looks).
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    // Drag enter and drag move both arrive as dragOver; accept or ignore the event.
    void dragOver(QDragMoveEvent *event);
    void drop(QDropEvent *event);
    // The context menu asked for: right click, the Menu key or Shift+F10. globalPos is
    // where the menu goes: at the pointer, or below the current row from the keyboard.
    void contextMenuAsked(QPoint globalPos);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPoint keyboardMenuPosition() const;

    FileListModel *m_rows;
};

} // namespace orbivane
