// Reordering rows by dragging with the button held.
#include "core/settings.h"
#include "support/scripteddialogs.h"
#include "support/testfiles.h"
#include "ui/filelistview.h"
#include "ui/form1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace orbivane::testing {
namespace {

// A fixture of its own rather than FormTest, so the form can be given a cursorPosition function;
// the scrolling test moves the pointer's screen height through screenY.
class ReorderTest : public ::testing::Test
{
protected:
    Form1 &window()
    {
        if (!m_form) {
            // The designated initializers leave the other Form1Context fields at their defaults.
            m_form = std::make_unique<Form1>(Form1Context{
                .dialogs = dialogs,
                .settings = m_settings,
                .programFolder = m_dir.path(),
                .cursorPosition = [this] { return QPoint(400, screenY); },
            });
            m_form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        }
        return *m_form;
    }
    FileListView *list() { return window().fileList(); }
    // Drags are sent to the viewport, because the list receives its mouse events there.
    QWidget *viewport() { return list()->viewport(); }

    void fill(const QStringList &paths)
    {
        for (const QString &path : paths)
            window().addRow(path);
    }
    QStringList rows()
    {
        QStringList texts;
        // rowCount and rowText count rows from 1.
        for (int row = 1; row <= window().rowCount(); ++row)
            texts << window().rowText(row);
        return texts;
    }
    // The middle of row (1-based), in the list's viewport.
    QPoint onRow(int row) { return list()->rowRect(row - 1).center(); }
    // 3 pixels above the viewport's bottom edge, which is below the last row while the list is
    // short.
    QPoint belowTheRows() { return {20, viewport()->height() - 3}; }

    void press(QPoint at) { QTest::mousePress(viewport(), Qt::LeftButton, {}, at); }
    // The move carries held as its buttons, so Qt::NoButton makes a plain hover.
    void dragTo(QPoint at, Qt::MouseButtons held = Qt::LeftButton)
    {
        QMouseEvent move(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport(), &move);
    }
    void release(QPoint at) { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at); }

    // The scroll bar's value is taken as a 0-based row count, so adding 1 gives the 1-based top
    // row.
    int topRow() { return list()->verticalScrollBar()->value() + 1; }

    // Copies the real icon into the temporary program folder given to the form.
    void putDragIcon() const
    {
        QFile::copy(QStringLiteral(ORBIVANE_PROGRAM_DIR "/drag.ico"),
                    m_dir.filePath(QStringLiteral("drag.ico")));
    }
    QString programFile(const QString &name) const { return m_dir.filePath(name); }

    ScriptedDialogs dialogs;
    int screenY = 330; // between the two scrolling lines

private:
    QTemporaryDir m_dir;
    // Declared after m_dir so the folder exists when the path is built, because members are
    // initialised in declaration order.
    SettingsStore m_settings{m_dir.filePath(orbivane::testing::settingsFileName())};
    // Destroyed before m_settings and m_dir, because members are destroyed in reverse order.
    std::unique_ptr<Form1> m_form;
};

TEST_F(ReorderTest, TheDraggedPathTravelsOneRowAtATime)
{
    fill({"/a/one.pdf", "/a/two.pdf", "/a/three.pdf", "/a/four.pdf", "/a/five.pdf"});
    // Each move onto a neighbouring row exchanges the dragged path with that row, so row 3's path
    // reaches row 5 after two moves.
    press(onRow(3));
    dragTo(onRow(4));
    dragTo(onRow(5));
    release(onRow(5));
    EXPECT_EQ(rows(), QStringList({"/a/one.pdf", "/a/two.pdf", "/a/four.pdf", "/a/five.pdf",
                                   "/a/three.pdf"}));
    // currentRow is 0-based, so 4 is the fifth row, where the dragged path ended.
    EXPECT_EQ(list()->currentRow(), 4);
    EXPECT_EQ(list()->selectionModel()->selectedRows(), QModelIndexList{list()->rowIndex(4)});

    // The dragged path can go back up the same way.
    press(onRow(5));
    dragTo(onRow(4));
    dragTo(onRow(3));
    release(onRow(3));
    EXPECT_EQ(rows(), QStringList({"/a/one.pdf", "/a/two.pdf", "/a/three.pdf", "/a/four.pdf",
                                   "/a/five.pdf"}));
}

TEST_F(ReorderTest, EqualTextsAndEmptySpaceExchangeNothing)
{
    fill({"/a/a.pdf", "/a/b.pdf", "/a/b.pdf", "/a/c.pdf"});
    press(onRow(2));
    dragTo(onRow(3)); // the same path: nothing to exchange
    // Below the rows there is no row under the pointer, so nothing moves.
    dragTo(belowTheRows());
    EXPECT_EQ(rows(), QStringList({"/a/a.pdf", "/a/b.pdf", "/a/b.pdf", "/a/c.pdf"}));
    // The dragged path is still in row 2, so passing onto row 4 exchanges with row 2.
    dragTo(onRow(4));
    release(onRow(4));
    // The path from row 2 ends in row 4, and the row it passed takes its place.
    EXPECT_EQ(rows(), QStringList({"/a/a.pdf", "/a/c.pdf", "/a/b.pdf", "/a/b.pdf"}));
}

TEST_F(ReorderTest, MovesWithoutAHeldButtonExchangeNothing)
{
    fill({"/a/one.pdf", "/a/two.pdf", "/a/three.pdf"});
    dragTo(onRow(2), Qt::NoButton); // hovering
    EXPECT_EQ(rows(), QStringList({"/a/one.pdf", "/a/two.pdf", "/a/three.pdf"}));

    // A release the list never saw (the window lost the mouse mid-drag) ends the
    // drag at the next plain move: hovering must not carry the path on.
    press(onRow(1));
    dragTo(onRow(2));
    // The plain move ends the drag after the exchange with row 2, so row 3 keeps its place and the
    // pointer goes back to the arrow.
    dragTo(onRow(3), Qt::NoButton);
    EXPECT_EQ(rows(), QStringList({"/a/two.pdf", "/a/one.pdf", "/a/three.pdf"}));
    EXPECT_EQ(viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ReorderTest, ARemovedDraggedRowIsNoLongerDragged)
{
    fill({"/a/one.pdf", "/a/two.pdf", "/a/three.pdf"});
    press(onRow(2));
    release(onRow(2));
    // removeRow is 0-based, so this removes /a/two.pdf.
    list()->model()->removeRow(1); // as the Delete key or a double-click removes it
    // A press beside the rows arms nothing new; the removed row must not take part.
    press(belowTheRows());
    dragTo(onRow(1));
    dragTo(onRow(2));
    release(onRow(2));
    // Neither move exchanged anything, because no drag was armed.
    EXPECT_EQ(rows(), QStringList({"/a/one.pdf", "/a/three.pdf"}));
}

// Scrolling at the screen lines 305 and 365, with 40 rows of which about eight show.
TEST_F(ReorderTest, ScrollsByOneRowNearTheTopOrBottomOfTheScreen)
{
    // Where the row being dragged onto lies.
    enum Place { TopShown, BottomShown, FirstRow, LastRow };
    struct Case
    {
        const char *what;
        int screenY;
        Place onto; // the row the path is dragged onto, from its neighbour
        int scrolled; // change of the top row shown
    };
    const Case cases[] = {
        {"above 305 brings the row above into view", 304, TopShown, -1},
        {"at 305 nothing scrolls", 305, TopShown, 0},
        {"below 365 nothing scrolls", 364, BottomShown, 0},
        {"at 365 brings the row below into view", 365, BottomShown, +1},
        {"the first row has no row above", 0, FirstRow, 0},
        {"the last row has no row below", 2000, LastRow, 0},
    };
    QStringList paths;
    for (int row = 1; row <= 40; ++row)
        paths << QStringLiteral("/docs/file%1.pdf").arg(row, 2, 10, QLatin1Char('0'));
    fill(paths);

    for (const Case &c : cases) {
        // from is the neighbouring row the drag starts at and onto the row it ends on, both
        // 1-based.
        int onto = 0, from = 0;
        switch (c.onto) {
        case TopShown:
            // rowIndex(10) is 0-based, so row 11 goes to the top; dragging from row 12 onto 11
            // reaches the top row shown.
            list()->scrollTo(list()->rowIndex(10), QAbstractItemView::PositionAtTop);
            onto = 11;
            from = 12;
            break;
        case BottomShown:
            list()->scrollTo(list()->rowIndex(10), QAbstractItemView::PositionAtTop);
            onto = topRow();
            // Stops at the last row that is fully shown. For example, if rows 11 to 18 are fully
            // shown, onto stops at 18 and from is 17.
            while (viewport()->rect().contains(list()->rowRect(onto)))
                ++onto; // rowRect(onto) is row onto + 1
            from = onto - 1;
            break;
        case FirstRow:
            list()->scrollToTop();
            onto = 1;
            from = 2;
            break;
        case LastRow:
            list()->scrollToBottom();
            onto = 40;
            from = 39;
            break;
        }
        // Taken after scrolling into place and before the drag, so only scrolling caused by the
        // drag is counted.
        const int topBefore = topRow();
        // Set before the press, so the form reads this height during the drag.
        screenY = c.screenY;
        press(onRow(from));
        dragTo(onRow(onto));
        release(onRow(onto));
        // paths is 0-based, so paths[from - 1] is the path that started in row from.
        EXPECT_EQ(window().rowText(onto), paths[from - 1]) << c.what; // the exchange happened
        EXPECT_EQ(topRow() - topBefore, c.scrolled) << c.what;
        // Put the two paths back for the next case.
        screenY = 330;
        press(onRow(onto));
        dragTo(onRow(from));
        release(onRow(from));
        // ASSERT stops at the first case that fails to restore the rows, because later cases
        // assume the original order.
        ASSERT_EQ(rows(), paths) << c.what;
    }
}

TEST_F(ReorderTest, TheDragPointerShowsWhileDraggingWhateverTheIconFileIs)
{
    struct Case
    {
        const char *what;
        int file;
        Qt::CursorShape whileDragging;
    };
    enum { Real, Missing, Broken };
    const Case cases[] = {
        {"drag.ico", Real, Qt::BitmapCursor},
        {"no drag.ico", Missing, Qt::DragMoveCursor},
        {"a drag.ico that is no icon", Broken, Qt::DragMoveCursor},
    };
    fill({"/a/one.pdf", "/a/two.pdf"});
    for (const Case &c : cases) {
        // Removed first each time, so every case starts with no icon at all.
        QFile::remove(programFile(QStringLiteral("drag.ico")));
        if (c.file == Real)
            putDragIcon();
        if (c.file == Broken)
            writeBytes(programFile(QStringLiteral("drag.ico")), "\0\0\1\0garbage");

        press(onRow(1));
        // The pointer changes at the press, before any move.
        EXPECT_EQ(viewport()->cursor().shape(), c.whileDragging) << c.what;
        dragTo(onRow(2));
        EXPECT_EQ(window().rowText(2), QStringLiteral("/a/one.pdf")) << c.what;
        release(onRow(2));
        EXPECT_EQ(viewport()->cursor().shape(), Qt::ArrowCursor) << c.what;
        // After the release, the window's pointer is back to Default as well.
        EXPECT_EQ(window().mousePointer(), Pointer::Default) << c.what;
        // Back to the start.
        press(onRow(2));
        dragTo(onRow(1));
        release(onRow(1));
    }
    // Neither a missing nor a broken icon may raise a dialog.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReorderTest, TheHourglassStaysOverTheListDuringADrag)
{
    putDragIcon();
    fill({"/a/one.pdf", "/a/two.pdf"});
    window().setMousePointer(Pointer::Hourglass);
    press(onRow(1));
    dragTo(onRow(2));
    EXPECT_EQ(window().mousePointer(), Pointer::Hourglass);
    // The viewport shows the wait pointer, not the drag pointer, while the hourglass is set.
    EXPECT_EQ(viewport()->cursor().shape(), Qt::WaitCursor);
    release(onRow(2));
    // The arrow comes back only once the hourglass is cleared.
    window().setMousePointer(Pointer::Default);
    EXPECT_EQ(viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ReorderTest, FilesDroppedAfterAReorderAreAddedBelowTheReorderedRows)
{
    const QString dropped = programFile(QStringLiteral("dropped.pdf"));
    // A minimal file that starts like a PDF, written into the temporary folder.
    writeBytes(dropped, "%PDF-1.4\n");
    fill({"/a/one.pdf", "/a/two.pdf"});
    press(onRow(1));
    dragTo(onRow(2));
    release(onRow(2));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    // Dragged in from outside as the platform does it: enter, then drop.
    QDragEnterEvent enter(onRow(1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &enter);
    // The list must accept the drag as it enters before a drop is sent, so the test checks that
    // first.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(onRow(1)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &drop);
    // The dropped file goes after the rows in their reordered order, not where it was dropped over
    // row 1, and its path is shown with native separators.
    EXPECT_EQ(rows(), QStringList({"/a/two.pdf", "/a/one.pdf", QDir::toNativeSeparators(dropped)}));
}

} // namespace
} // namespace orbivane::testing
