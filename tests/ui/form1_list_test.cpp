// The file list: adding and finding rows, emptying it by Delete, double-click and
// Clear List, each refused while the window shows the hourglass, Ctrl+Z putting rows
// back, and the current row kept in sight.
#include "formfixture.h"

#include "ui/filelistview.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// Helpers count rows from 1, like `rowText`. They convert to the view's 0-based rows where the
// view needs them.
class FileList : public FormTest
{
protected:
    void addRows(std::initializer_list<const char *> paths)
    {
        for (const char *path : paths)
            form().addRow(QString::fromUtf8(path));
    }
    // Reads every row through `rowText`, from 1 to `rowCount`.
    QStringList rows()
    {
        QStringList texts;
        for (int i = 1; i <= form().rowCount(); ++i)
            texts << form().rowText(i);
        return texts;
    }
    void select(int row) { form().fileList()->setCurrentRow(row - 1); }
    QPoint centreOfRow(int row) { return form().fileList()->rowRect(row - 1).center(); }
    // A point 5 px above the viewport's bottom. With only a few rows, this is empty space below
    // the last row.
    QPoint belowTheRows()
    {
        QWidget *viewport = form().fileList()->viewport();
        return QPoint(viewport->width() / 2, viewport->height() - 5);
    }
};

} // namespace

TEST_F(FileList, RowsKeepTheirTextAndOrderAndDuplicatesAreAllowed)
{
    // Duplicates, backslashes, asterisks and leading or trailing spaces are all kept exactly as
    // given.
    addRows({"/in/b.pdf", "/in/a.pdf", "/in/b.pdf", " /odd\\name*.pdf "});
    EXPECT_EQ(rows(), (QStringList{"/in/b.pdf", "/in/a.pdf", "/in/b.pdf", " /odd\\name*.pdf "}));
    EXPECT_TRUE(form().listContains(QStringLiteral("/in/b.pdf")));
    EXPECT_TRUE(form().listContains(QStringLiteral(" /odd\\name*.pdf ")));
    // Exact comparison: no case folding, no path clean-up.
    EXPECT_FALSE(form().listContains(QStringLiteral("/IN/b.pdf")));
    // Doubled separators and truncated names also miss, so matching is by whole, exact string.
    EXPECT_FALSE(form().listContains(QStringLiteral("/in//b.pdf")));
    EXPECT_FALSE(form().listContains(QStringLiteral("/in/b.pd")));
}

TEST_F(FileList, EmptyListContainsNothingAndHasNoRowToRead)
{
    EXPECT_FALSE(form().listContains(QString()));
    EXPECT_EQ(form().rowCount(), 0);
    // `try`/`catch` is used instead of `EXPECT_THROW` so the error's number and description can be
    // checked too.
    try {
        form().rowText(1);
        // Reached only if no exception was thrown.
        ADD_FAILURE() << "read a row of an empty list";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), 35600);
        EXPECT_EQ(error.description(), QLatin1String("Index out of bounds"));
    }
    addRows({"/a.pdf"});
    // Valid rows run from 1 to `rowCount`, so both 0 and `rowCount` + 1 throw.
    EXPECT_THROW(form().rowText(0), AppError);
    EXPECT_THROW(form().rowText(2), AppError);
}

TEST_F(FileList, DeleteKeyRemovesTheSelectedRowOnlyWhenNotBusy)
{
    addRows({"/1.pdf", "/2.pdf", "/3.pdf"});
    select(2);
    // The hourglass marks the window busy, and Delete is ignored while it shows.
    form().setMousePointer(Pointer::Hourglass);
    QTest::keyClick(form().fileList(), Qt::Key_Delete);
    EXPECT_EQ(form().rowCount(), 3);

    form().setMousePointer(Pointer::Default);
    // Modifiers do not stop Delete from working.
    QTest::keyClick(form().fileList(), Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(rows(), (QStringList{"/1.pdf", "/3.pdf"}));
    // The list moves the selection on, so Delete can be pressed again.
    QTest::keyClick(form().fileList(), Qt::Key_Delete);
    EXPECT_EQ(rows(), (QStringList{"/1.pdf"}));

    // Other keys remove nothing; neither does Delete with nothing selected.
    QTest::keyClick(form().fileList(), Qt::Key_Backspace);
    EXPECT_EQ(form().rowCount(), 1);
    // With no selection, Delete has nothing to remove.
    form().fileList()->clearSelection();
    QTest::keyClick(form().fileList(), Qt::Key_Delete);
    EXPECT_EQ(form().rowCount(), 1);
}

TEST_F(FileList, DoubleClickRemovesTheSelectedRowWhereverItLands)
{
    addRows({"/1.pdf", "/2.pdf", "/3.pdf"});
    QWidget *viewport = form().fileList()->viewport();

    // On a row: that row is selected by the click and removed.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centreOfRow(3));
    EXPECT_EQ(rows(), (QStringList{"/1.pdf", "/2.pdf"}));

    // Below the last row: the row that is selected goes, not one under the pointer.
    select(1);
    // Two rows leave empty space below them. The double-click there removes the row chosen by
    // `select(1)`, not a row under the pointer.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, belowTheRows());
    EXPECT_EQ(rows(), (QStringList{"/2.pdf"}));

    form().setMousePointer(Pointer::Hourglass);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centreOfRow(1));
    EXPECT_EQ(rows(), (QStringList{"/2.pdf"}));

    form().setMousePointer(Pointer::Default);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centreOfRow(1));
    EXPECT_EQ(form().rowCount(), 0);
    // A double-click on an empty list does nothing and raises no error.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, belowTheRows()); // empty list: nothing
    EXPECT_EQ(form().rowCount(), 0);
    // None of the removals above showed a dialog.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FileList, ClearListEmptiesTheListUnlessBusyAndKeepsTheHeader)
{
    addRows({"/1.pdf", "/2.pdf"});
    form().setMousePointer(Pointer::Hourglass);
    QTest::mouseClick(form().clearButton(), Qt::LeftButton);
    EXPECT_EQ(form().rowCount(), 2);

    form().setMousePointer(Pointer::Default);
    QTest::mouseClick(form().clearButton(), Qt::LeftButton);
    EXPECT_EQ(form().rowCount(), 0);
    EXPECT_EQ(form().fileList()->model()->headerData(0, Qt::Horizontal).toString(),
              QLatin1String("PDF File(s)"));
    EXPECT_EQ(form().fileList()->header()->count()
                  - form().fileList()->header()->hiddenSectionCount(),
              1);
    // Clearing an already empty list shows nothing either.
    QTest::mouseClick(form().clearButton(), Qt::LeftButton); // already empty
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FileList, KeyboardKeepsTheCurrentRowInSight)
{
    // 60 rows take up several viewports, so moving through them forces scrolling.
    for (int i = 1; i <= 60; ++i) // several viewports tall
        form().addRow(QStringLiteral("/in/%1.pdf").arg(i));
    FileListView *list = form().fileList();
    list->setFocus();
    select(1);
    // Takes a 0-based row. It is true only if the whole row rectangle lies inside the viewport.
    const auto inSight = [list](int row) {
        const QRect rect = list->rowRect(row);
        return rect.isValid() && rect.top() >= 0 && rect.bottom() < list->viewport()->height();
    };
    // Precondition: the last row starts out of view, so the End key and later moves must actually
    // scroll.
    ASSERT_FALSE(inSight(59));

    const struct
    {
        Qt::Key key;
        int times;
    } moves[] = {{Qt::Key_Down, 30},  {Qt::Key_PageDown, 1}, {Qt::Key_End, 1},     {Qt::Key_Up, 25},
                 {Qt::Key_PageUp, 1}, {Qt::Key_Home, 1},     {Qt::Key_PageDown, 3}};
    for (const auto &move : moves) {
        for (int i = 0; i < move.times; ++i)
            QTest::keyClick(list, move.key);
        ASSERT_GE(list->currentRow(), 0);
        // `rowText` counts from 1, hence the +1 when naming the row in the message.
        EXPECT_TRUE(inSight(list->currentRow()))
            << move.key << " left row " << form().rowText(list->currentRow() + 1).toStdString()
            << " out of sight";
    }

    // Delete removes the row the user sees. One scrolled away is brought into sight
    // first, and the next Delete removes it.
    QTest::keyClick(list, Qt::Key_End);
    list->scrollToTop();
    const int last = 59;
    ASSERT_FALSE(inSight(last));
    // The first Delete only scrolls: the row count stays 60 and the current row comes into view.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(form().rowCount(), 60);
    EXPECT_TRUE(inSight(last));
    // The second Delete removes it. `/in/60.pdf` is row 60, which is index 59.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(form().rowCount(), 59);
    EXPECT_FALSE(form().listContains(QStringLiteral("/in/60.pdf")));
}

TEST_F(FileList, CtrlZPutsBackTheRowsRemovedLastWithTheirChoices)
{
    addRows({"/1.pdf", "/2.pdf", "/3.pdf", "/4.pdf"});
    FileListView *list = form().fileList();
    // Row 3 gets a choice, so the test can check that undo restores the choice along with the row.
    form().setRowChoice(3, RowChoice{"odd", "180"});
    list->setFocus();
    const auto undo = [](QWidget *where) {
        where->setFocus();
        QTest::keyClick(where, Qt::Key_Z, Qt::ControlModifier);
    };

    // A double-click, Delete, then Clear List.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centreOfRow(3));
    select(1);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(rows(), (QStringList{"/2.pdf", "/4.pdf"}));
    QTest::mouseClick(form().clearButton(), Qt::LeftButton);
    EXPECT_EQ(form().rowCount(), 0);

    // Busy, Ctrl+Z changes nothing either.
    form().setMousePointer(Pointer::Hourglass);
    undo(list);
    EXPECT_EQ(form().rowCount(), 0);
    form().setMousePointer(Pointer::Default);

    // Ctrl+Z works with focus on the Clear List button as well as on the list.
    undo(form().clearButton()); // from wherever the focus is
    // The first undo brings back the two cleared rows. The next puts `/1.pdf` back at the top, and
    // the third puts `/3.pdf` back in its old place.
    EXPECT_EQ(rows(), (QStringList{"/2.pdf", "/4.pdf"}));
    undo(list);
    EXPECT_EQ(rows(), (QStringList{"/1.pdf", "/2.pdf", "/4.pdf"}));
    undo(list);
    ASSERT_EQ(rows(), (QStringList{"/1.pdf", "/2.pdf", "/3.pdf", "/4.pdf"}));
    EXPECT_EQ(form().rowChoice(3), (RowChoice{"odd", "180"}));
    // Row index 2 is row 3. Its choice column shows the restored choice's text.
    EXPECT_EQ(list->rowIndex(2).siblingAtColumn(kChoiceColumn).data().toString(),
              ChoiceColumnText({"odd", "180"}));
    // The choice column shows again once a restored row carries a choice.
    EXPECT_FALSE(list->isColumnHidden(kChoiceColumn));
    EXPECT_EQ(list->currentRow(), 2); // the row put back
    // The undo history is empty now, so the row count stays 4.
    undo(list); // nothing more to put back
    EXPECT_EQ(form().rowCount(), 4);

    // In the folder box Ctrl+Z undoes typing and leaves the rows alone.
    select(4);
    QTest::keyClick(list, Qt::Key_Delete);
    form().folderBox()->setFocus();
    QTest::keyClicks(form().folderBox(), "x");
    const QString typed = form().folderBox()->text();
    undo(form().folderBox());
    // The line edit undoes its own last keystroke, and the row count stays 3.
    EXPECT_EQ(form().folderBox()->text(), typed.chopped(1));
    EXPECT_EQ(form().rowCount(), 3);
    // The list's undo entry is still waiting, so `/4.pdf` comes back.
    undo(list);
    EXPECT_EQ(rows(), (QStringList{"/1.pdf", "/2.pdf", "/3.pdf", "/4.pdf"}));
}

TEST_F(FileList, FiftyThousandRowsStayWorkable)
{
    for (int i = 1; i <= 50000; ++i)
        form().addRow(QStringLiteral("/data/scan-%1.pdf").arg(i));
    // Lets the view lay out the 50,000 rows once before they are read and removed.
    QCoreApplication::processEvents(); // let the view lay the rows out once
    EXPECT_EQ(form().rowCount(), 50000);
    EXPECT_EQ(form().rowText(50000), QLatin1String("/data/scan-50000.pdf"));
    EXPECT_TRUE(form().listContains(QStringLiteral("/data/scan-50000.pdf")));
    EXPECT_FALSE(form().listContains(QStringLiteral("/data/scan-50001.pdf")));
    EXPECT_EQ(form().fileList()->model()->headerData(0, Qt::Horizontal).toString(),
              QLatin1String("PDF File(s)"));

    select(50000);
    QTest::keyClick(form().fileList(), Qt::Key_Delete);
    EXPECT_EQ(form().rowCount(), 49999);
    QTest::mouseClick(form().clearButton(), Qt::LeftButton);
    EXPECT_EQ(form().rowCount(), 0);
}
