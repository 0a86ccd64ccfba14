// The window as laid out: every control's class, caption, container, position,
// size, font and tab index, checked against the layout table in twips.
#include "formfixture.h"

#include "ui/filelistview.h"
#include "ui/progressbar.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// Which widget class a table row must be; it picks the cast used by both `isKind` and `captionOf`.
enum class Kind { PushButton, List, Frame, Option, TextBox, ProgressBar };

// One control's expected placement and look, as the layout table gives it. Positions and sizes are
// in twips and are relative to the container, not to the window.
struct LayoutRow
{
    const char *name;
    Kind kind;
    // Text read by `captionOf`. It is empty for the list, for the unnamed frame `Frame1` and for
    // the initially blank `Text1`.
    const char *caption;
    // `objectName` of the direct parent widget. For example, `Text1` lives in `Frame1`, which
    // lives in `Frame5`, so `Text1`'s coordinates are counted from `Frame1`'s corner.
    const char *container;
    int left, top, width, height; // twips
    // Compared with the control's `TabIndex` property. Across all rows the values must also form
    // one unbroken run starting at 0.
    int tabIndex;
};

// The layout table, in its own order (top to bottom).
const LayoutRow kLayout[] = {
    {"PushButton16", Kind::PushButton, "Help", "Form1", 120, 120, 7800, 405, 12},
    {"ListView1", Kind::List, "", "Form1", 120, 630, 7800, 2535, 0},
    {"PushButton1", Kind::PushButton, "Add PDF File(s)", "Form1", 120, 3250, 3840, 405, 9},
    {"PushButton4", Kind::PushButton, "Add All PDF File(s) In Folder", "Form1", 4080, 3250, 3840,
     405, 10},
    {"PushButton5", Kind::PushButton, "Clear List", "Form1", 120, 3760, 3840, 405, 14},
    {"PushButton3", Kind::PushButton, "Load Sample/Example Files", "Form1", 4080, 3760, 3840, 405,
     13},
    {"Frame3", Kind::Frame, "Rotation Degrees", "Form1", 120, 4215, 3840, 1455, 4},
    {"Option4", Kind::Option, "90 Degrees", "Frame3", 240, 300, 1335, 255, 6},
    {"Option3", Kind::Option, "180 Degrees", "Frame3", 240, 650, 1695, 255, 5},
    {"Option5", Kind::Option, "270 Degrees", "Frame3", 240, 1000, 1455, 255, 7},
    {"Frame2", Kind::Frame, "Direction", "Form1", 4080, 4215, 3840, 1455, 1},
    {"Option1", Kind::Option, "Clockwise", "Frame2", 240, 300, 1335, 255, 2},
    {"Option2", Kind::Option, "Counterclockwise", "Frame2", 240, 650, 1965, 255, 3},
    {"Option8", Kind::Option, "Upright (automatic)", "Frame2", 240, 1000, 2655, 255, 21},
    {"Frame5", Kind::Frame, "Save Option", "Form1", 120, 5730, 7800, 1815, 15},
    {"Option6", Kind::Option, "Save results to this folder:", "Frame5", 240, 300, 3615, 255, 16},
    {"Frame1", Kind::Frame, "", "Frame5", 480, 510, 6840, 810, 18},
    {"Text1", Kind::TextBox, "", "Frame1", 240, 300, 5670, 345, 19},
    {"PushButton7", Kind::PushButton, "...", "Frame1", 6000, 300, 600, 345, 20},
    {"Option7", Kind::Option, "Save results in folder of original file", "Frame5", 240, 1410, 3615,
     255, 17},
    {"PushButton2", Kind::PushButton, "Start Rotating", "Form1", 120, 7670, 7800, 405, 11},
    {"ProgressBar1", Kind::ProgressBar, "Progress Bar", "Form1", 120, 8190, 7800, 375, 8},
};

// Converts twips to pixels at 15 twips per pixel (1440 twips per inch at 96 dpi), rounding to the
// nearest pixel. For example, 405 gives 27 exactly, and 3250 gives 216.67, which rounds to 217.
int px(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

// Reads the visible text through whichever accessor each widget class uses: a group box's title,
// otherwise `text()`. The list has no caption and yields an empty string, which matches its empty
// table entry.
QString captionOf(QWidget *control, Kind kind)
{
    switch (kind) {
    case Kind::PushButton: return qobject_cast<QPushButton *>(control)->text();
    case Kind::Frame: return qobject_cast<QGroupBox *>(control)->title();
    case Kind::Option: return qobject_cast<QRadioButton *>(control)->text();
    case Kind::TextBox: return qobject_cast<QLineEdit *>(control)->text();
    case Kind::ProgressBar: return qobject_cast<FloatProgressBar *>(control)->text();
    case Kind::List: return QString();
    }
    // Reached only for a value outside the listed enumerators.
    return QString();
}

// `qobject_cast` yields null when the object is not of that class, so the pointer's conversion to
// bool answers the check.
bool isKind(QWidget *control, Kind kind)
{
    switch (kind) {
    case Kind::PushButton: return qobject_cast<QPushButton *>(control);
    case Kind::List: return qobject_cast<FileListView *>(control);
    case Kind::Frame: return qobject_cast<QGroupBox *>(control);
    case Kind::Option: return qobject_cast<QRadioButton *>(control);
    case Kind::TextBox: return qobject_cast<QLineEdit *>(control);
    case Kind::ProgressBar: return qobject_cast<FloatProgressBar *>(control);
    }
    return false;
}

// Adds nothing to `FormTest`; it only gives these tests their suite name.
class Layout : public FormTest
{
};

} // namespace

TEST_F(Layout, EveryControlStandsWhereTheLayoutPutsIt)
{
    for (const LayoutRow &row : kLayout) {
        // Tags every failure in this pass with the control's name, so one loop reports each
        // control separately.
        SCOPED_TRACE(row.name);
        // `findChild` searches all descendants, so options nested inside frames are found by name
        // too.
        auto *control = form().findChild<QWidget *>(QLatin1String(row.name));
        // Stops the test here, because every later line dereferences `control`.
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(isKind(control, row.kind));
        // Only the immediate parent counts. For example, `Option6` must sit directly in `Frame5`,
        // and `Text1` directly in `Frame1`.
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(row.container));
        // `geometry()` is relative to the parent, like the table. For example, `Option5` at 240,
        // 1000, 1455, 255 becomes 16, 67, 97, 17 (1000/15 = 66.67 rounds to 67).
        EXPECT_EQ(control->geometry(),
                  QRect(px(row.left), px(row.top), px(row.width), px(row.height)));
        EXPECT_EQ(captionOf(control, row.kind), QString::fromUtf8(row.caption));
        EXPECT_EQ(control->property("TabIndex").toInt(), row.tabIndex);

        const QFont font = control->font();
        EXPECT_EQ(font.family(), QLatin1String("Arial"));
        EXPECT_TRUE(font.bold());
        // Push buttons carry 11.25 pt and every other control 9 pt. The values are set, not
        // computed, so exact double comparison holds.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), row.kind == Kind::PushButton ? 11.25 : 9.0);
        // True only if the control and all of its ancestors are shown.
        EXPECT_TRUE(control->isVisible());
    }

    // Tab indices run 0 to 20 without gaps or repeats.
    std::vector<int> indices;
    // Sorting puts each index at its own position only if there are no gaps or repeats. For
    // example, {0,1,1} fails at position 2, and {0,2} fails at position 1.
    for (const LayoutRow &row : kLayout)
        indices.push_back(row.tabIndex);
    std::sort(indices.begin(), indices.end());
    for (int i = 0; i < static_cast<int>(indices.size()); ++i)
        EXPECT_EQ(indices[i], i);
}

TEST_F(Layout, FontsHoldUnderTheSkin)
{
    // A style sheet stops Qt handing the window font down to children: every
    // control must carry its own, or a skinned window loses its bold Arial.
    QFile skin(QStringLiteral(ORBIVANE_PROGRAM_DIR "/x/o.cjs"));
    // Skips rather than fails when the skin file is not on disk.
    if (!skin.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the build has not made the skin file";
    // The skin is applied program-wide, as start-up does with its dialogs option.
    qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    // Clears the program-wide style sheet when the test ends, even on an early `ASSERT` return, so
    // later tests run unskinned.
    const auto unskin = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    // Applies the style sheet now, instead of at the next show or paint, so the fonts read below
    // already reflect it.
    form().ensurePolished();
    for (const LayoutRow &row : kLayout) {
        SCOPED_TRACE(row.name);
        auto *control = form().findChild<QWidget *>(QLatin1String(row.name));
        ASSERT_NE(control, nullptr);
        // Each child is polished separately, since the style sheet is applied per widget at polish
        // time.
        control->ensurePolished();
        const QFont font = control->font();
        EXPECT_EQ(font.family(), QLatin1String("Arial"));
        EXPECT_TRUE(font.bold());
        EXPECT_DOUBLE_EQ(font.pointSizeF(), row.kind == Kind::PushButton ? 11.25 : 9.0);
    }
    // The list's header is a widget of its own and is not in the table, so its bold font is
    // checked separately.
    QWidget *header = form().fileList()->header();
    header->ensurePolished();
    EXPECT_TRUE(header->font().bold());
}

TEST_F(Layout, EveryButtonShowsKeyboardFocusUnderTheSkin)
{
    QFile skin(QStringLiteral(ORBIVANE_PROGRAM_DIR "/x/o.cjs"));
    if (!skin.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the build has not made the skin file";
    qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    const auto unskin = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    // Qt draws focus indicators only in an active window, so the test waits for activation before
    // grabbing images.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    // `findChildren` is recursive, so this includes the "..." button inside `Frame1`.
    for (QPushButton *button : form().findChildren<QPushButton *>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Moves focus to the list first, so the baseline image shows the button without focus.
        form().fileList()->setFocus(Qt::TabFocusReason);
        const QImage unfocused = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        // Any pixel difference passes. This shows that focus is drawn visibly under the skin.
        EXPECT_NE(button->grab().toImage(), unfocused);
    }
}

TEST_F(Layout, TabGoesThroughTheControlsInReadingOrder)
{
    // Top to bottom, left to right within a row, each frame's controls together.
    const QStringList readingOrder{
        "PushButton16", "ListView1", "PushButton1", "PushButton4", "PushButton5", "PushButton3",
        "Option4",      "Option3",   "Option5",     "Option1",     "Option2",     "Option8",
        "Option6",      "Text1",     "PushButton7", "Option7",     "PushButton2"};
    // Names in focus-chain order, filtered to the reading-order controls.
    QStringList chain;
    QWidget *w = form().helpButton();
    do {
        // Skips widgets outside the list, such as frames, the progress bar and inner children like
        // the list's viewport. A name already taken is skipped too, so each control appears once.
        if (readingOrder.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != form().helpButton());
    // This checks only the order of the chain, not which controls actually accept Tab; the key
    // walks below check that.
    EXPECT_EQ(chain, readingOrder);

    // Tab and Shift+Tab walk it, and come round again. Of a group of options Tab
    // stops at the selected one (the arrows move within the group); a greyed folder
    // box and "..." are passed by.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    // Starts on the help button and presses Tab (or Shift+Tab) `steps` times, recording the
    // focused control after each press. The result holds `steps` + 1 names.
    const auto walk = [&](Qt::KeyboardModifiers modifiers, qsizetype steps) {
        form().helpButton()->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 0; i < steps; ++i) {
            // The key is sent to the focused widget, which is where a user's key press would go.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    const auto reversed = [](QStringList names) {
        std::reverse(names.begin(), names.end());
        return names;
    };
    // With the start-up selections, Tab stops at the checked option of each group (`Option4`,
    // `Option1`, `Option6`). `Text1` and "..." are included because `Frame1` is enabled. The 12
    // stops are followed by a wrap back to `PushButton16`.
    QStringList stops{"PushButton16", "ListView1",   "PushButton1", "PushButton4",
                      "PushButton5",  "PushButton3", "Option4",     "Option1",
                      "Option6",      "Text1",       "PushButton7", "PushButton2"};
    EXPECT_EQ(walk(Qt::NoModifier, stops.size()), stops + QStringList{"PushButton16"});
    // Shift+Tab visits the same stops backwards: `PushButton16`, then `PushButton2`, and so on
    // down to `ListView1`, then `PushButton16` again.
    EXPECT_EQ(walk(Qt::ShiftModifier, stops.size()), QStringList{"PushButton16"} + reversed(stops));

    // These clicks change the checked option in each group. `Option7` also greys `Frame1`, so
    // `Text1` and `PushButton7` drop out, leaving 10 stops.
    form().angle180Option()->click();
    form().counterClockwiseOption()->click();
    form().saveBesideOriginalOption()->click();
    stops = QStringList{"PushButton16", "ListView1", "PushButton1", "PushButton4", "PushButton5",
                        "PushButton3",  "Option3",   "Option2",     "Option7",     "PushButton2"};
    EXPECT_EQ(walk(Qt::NoModifier, stops.size()), stops + QStringList{"PushButton16"});
}

TEST_F(Layout, WindowIsFixedWhiteAndStartsWithTheLayoutSelections)
{
    Form1 &window = form();
    EXPECT_EQ(window.objectName(), QLatin1String("Form1"));
    // 8040 × 8685 twips gives 536 × 579 pixels.
    EXPECT_EQ(window.size(), QSize(px(8040), px(8685)));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(window.destinationFrame()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(window.saveToFolderOption()->palette().color(QPalette::Window), QColor(Qt::white));
    // Margins: the progress bar ends 120 twips above the bottom, full rows 120 short
    // of the right edge.
    EXPECT_EQ(window.progressBar()->geometry().bottom() + 1, px(8565));
    // 120 + 7800 = 7920 twips, which is 528 px, leaving 8040 − 7920 = 120 twips to the right edge.
    EXPECT_EQ(window.startButton()->geometry().right() + 1, px(7920));

    EXPECT_TRUE(window.clockwiseOption()->isChecked());
    EXPECT_TRUE(window.angle90Option()->isChecked());
    EXPECT_TRUE(window.saveToFolderOption()->isChecked());
    EXPECT_FALSE(window.counterClockwiseOption()->isChecked() || window.uprightOption()->isChecked()
                 || window.angle180Option()->isChecked() || window.angle270Option()->isChecked()
                 || window.saveBesideOriginalOption()->isChecked());
    EXPECT_TRUE(window.folderFrame()->isEnabled());
    // The signed angle stays empty until a click or start-up restoration sets it.
    EXPECT_EQ(window.signedDegrees(), QString());
    EXPECT_EQ(window.progressBar()->Value(), 0.0);
    EXPECT_EQ(window.mousePointer(), Pointer::Default);
}

TEST_F(Layout, FileListIsAOneColumnReportWithItsTipAndNoEditing)
{
    FileListView *list = form().fileList();
    // One column shows; the choice column waits, hidden, for a row's own choices.
    EXPECT_EQ(list->header()->count() - list->header()->hiddenSectionCount(), 1);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(),
              QLatin1String("PDF File(s)"));
    EXPECT_FALSE(list->isHeaderHidden());
    // 7000 twips is 466.67 px, which rounds to 467.
    EXPECT_EQ(list->columnWidth(0), px(7000));
    EXPECT_EQ(list->toolTip(),
              QLatin1String("Drag and drop files here. Double-click item to remove it. Move | "
                            "line to right and out of window to reveal full names."));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Item views receive drag-and-drop events on their viewport, so that is where drops must be
    // enabled.
    EXPECT_TRUE(list->viewport()->acceptDrops());
}

// In Qt, disabling a parent disables its children, and re-enabling restores them unless they were
// disabled themselves.
TEST_F(Layout, DisablingFrame1DisablesTheFolderBoxAndItsButton)
{
    form().folderFrame()->setEnabled(false);
    EXPECT_FALSE(form().folderBox()->isEnabled());
    EXPECT_FALSE(form().pickFolderButton()->isEnabled());
    form().folderFrame()->setEnabled(true);
    EXPECT_TRUE(form().folderBox()->isEnabled());
    EXPECT_TRUE(form().pickFolderButton()->isEnabled());
}

// A standalone bar, with no window fixture.
TEST(ProgressBar, KeepsTheExactValueAndShowsItsText)
{
    FloatProgressBar bar;
    bar.SetValue(100.0 / 3.0);
    bar.SetText(QStringLiteral("Processing: a.pdf"));
    // `Value()` returns the double exactly as set, with no rounding to the integer scale.
    EXPECT_EQ(bar.Value(), 100.0 / 3.0);
    EXPECT_EQ(bar.text(), QLatin1String("Processing: a.pdf"));
    // The integer position, scaled by whatever maximum the bar uses, must come to 33 percent. For
    // example, with a maximum of 100, `value()` is 33.
    EXPECT_EQ(bar.value() * 100 / bar.maximum(), 33);
    bar.SetValue(250.0); // kept as given, drawn full
    EXPECT_EQ(bar.Value(), 250.0);
    // The drawn position is capped at the maximum, while `Value()` still returns 250.
    EXPECT_EQ(bar.value(), bar.maximum());
}
