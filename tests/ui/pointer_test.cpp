// Pointer feedback over the window's controls, the pointer files, and "Help".
#include "formfixture.h"
#include "support/testfiles.h"

#include "core/apptitle.h"
#include "ui/filelistview.h"
#include "ui/pointerfile.h"
#include "ui/progressbar.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace orbivane::testing {
namespace {

const QString kProgramDir = QStringLiteral(ORBIVANE_PROGRAM_DIR);

// A plain move with no button held, delivered as the window system delivers it.
void moveOver(QWidget *widget)
{
    // The centre is in the widget's own coordinates, and the global position is derived from it,
    // so both agree as they would in a real event.
    const QPoint at = widget->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the move synchronously, so the pointer can be checked as soon as this
    // returns, without running the event loop.
    QApplication::sendEvent(widget, &move);
}

class PointerTest : public FormTest
{
protected:
    // Maps a name from kMoves to the widget that actually receives the move.
    QWidget *control(const QString &name)
    {
        // The window is not a child of itself, so findChild cannot return it.
        if (name == QLatin1String("Form1"))
            return &form();
        // Mouse moves over a list arrive at its viewport, not at the list widget, so the viewport
        // stands in for the list.
        if (name == QLatin1String("ListView1"))
            return form().fileList()->viewport();
        auto *found = form().findChild<QWidget *>(name);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that
        // return void.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
};

// One control and the pointer the window should have after a move over it.
struct MoveCase
{
    const char *control;
    int pointerAfter; // -1: the control leaves the pointer as it was
};

const MoveCase kMoves[] = {
    {"PushButton1", Pointer::Custom},
    {"PushButton2", Pointer::Custom},
    {"PushButton3", Pointer::Custom},
    {"PushButton4", Pointer::Custom},
    {"PushButton5", Pointer::Custom},
    {"PushButton7", Pointer::Custom},
    {"PushButton16", Pointer::Custom},
    {"Form1", Pointer::Default},
    {"Frame1", Pointer::Default},
    {"Frame2", Pointer::Default},
    {"Frame3", Pointer::Default},
    {"Frame5", Pointer::Default},
    {"ListView1", Pointer::Default},
    {"Option1", -1},
    {"Option4", -1},
    {"Option7", -1},
    {"Text1", -1},
    {"ProgressBar1", -1},
};

TEST_F(PointerTest, ButtonsShowTheHandTheSurfacesTheArrowTheRestNothing)
{
    for (const MoveCase &move : kMoves) {
        // Starting from both pointers shows two things: controls marked -1 keep either pointer,
        // and every other control sets its own whatever was there before.
        for (int before : {Pointer::Default, Pointer::Custom}) {
            form().setMousePointer(before);
            moveOver(control(QLatin1String(move.control)));
            // For example, Option1 entered with Custom stays Custom, while Frame1 entered with
            // Custom becomes Default.
            EXPECT_EQ(form().mousePointer(), move.pointerAfter < 0 ? before : move.pointerAfter)
                << move.control << " from " << before;
        }
    }
    // No pointer change may raise a dialog of any kind.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PointerTest, TheHourglassIsNeverReplacedAndTheHandComesBackAfterIt)
{
    // The hourglass is set once, before the first move, and every move must leave it in place.
    form().setMousePointer(Pointer::Hourglass);
    for (const MoveCase &move : kMoves) {
        moveOver(control(QLatin1String(move.control)));
        EXPECT_EQ(form().mousePointer(), Pointer::Hourglass) << move.control;
    }
    form().setMousePointer(Pointer::Default); // the busy work has ended
    // A button is moved over afterwards to show that the hourglass did not stop buttons from
    // setting the hand again.
    moveOver(form().startButton());
    EXPECT_EQ(form().mousePointer(), Pointer::Custom);
}

TEST_F(PointerTest, TheWindowsPointerShowsOverEveryControl)
{
    // The real hand file from the program folder; the bitmap cases cannot run without it, hence
    // the ASSERT.
    const std::optional<QCursor> hand = LoadPointerFile(kProgramDir
                                                        + QStringLiteral("/HAND-M.CUR"));
    ASSERT_TRUE(hand.has_value());

    struct Case
    {
        int pointer;
        bool handImage;
        Qt::CursorShape shape;
    };
    // The first case runs before any icon has been set; each later case sets the icon again
    // itself.
    const Case cases[] = {
        {Pointer::Custom, false, Qt::ArrowCursor}, // no hand file: the hand shows the arrow
        {Pointer::Custom, true, Qt::BitmapCursor},
        {Pointer::Hourglass, true, Qt::WaitCursor},
        {Pointer::Default, true, Qt::ArrowCursor},
    };
    for (const Case &c : cases) {
        if (c.handImage)
            form().setMouseIcon(*hand);
        form().setMousePointer(c.pointer);
        EXPECT_EQ(form().cursor().shape(), c.shape);
        // Every child widget must carry the window's shape, not only the controls in kMoves, so no
        // widget keeps a pointer of its own.
        for (QWidget *widget : form().findChildren<QWidget *>()) {
            EXPECT_EQ(widget->cursor().shape(), c.shape)
                << widget->metaObject()->className() << " " << widget->objectName().toStdString()
                << " with pointer " << c.pointer;
        }
    }
}

TEST_F(PointerTest, HelpShowsItsSentenceWithTwoCarriageReturns)
{
    // A real click goes through the button's signal, unlike the direct showHelp call in the next
    // test.
    QTest::mouseClick(form().helpButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const ShownDialog &box = dialogs.last();
    EXPECT_EQ(box.text,
              QStringLiteral("This program does not handle password encrypted PDF files.\r\r"));
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.caption, applicationTitle());
}

// A message box that cannot be shown (the first one fails, the error box works).
class FailingFirstBox final : public Dialogs
{
public:
    // The first call throws an AppError, as a box that cannot be shown would; every later call,
    // the error report included, goes to the scripted inner dialogs so it can be inspected.
    MessageAnswer message(const QString &text, MessageButtons buttons, MessageIcon icon,
                          const QString &caption) override
    {
        if (!failed) {
            failed = true;
            throw AppError::standard(ErrorNumber::OutOfMemory);
        }
        return inner.message(text, buttons, icon, caption);
    }
    // The remaining dialogs are passed to the scripted ones unchanged.
    QString inputBox(const QString &p, const QString &c, const QString &d) override
    {
        return inner.inputBox(p, c, d);
    }
    QStringList openFiles(const QString &t, const QString &f) override
    {
        return inner.openFiles(t, f);
    }
    QString browseForFolder(const QString &p, const QString &i) override
    {
        return inner.browseForFolder(p, i);
    }
    bool failed = false;
    ScriptedDialogs inner;
};

// Built by hand rather than with FormTest, so that the form is given these failing dialogs; the
// window is never shown, because showHelp is called directly.
TEST(HelpError, AFailedHelpBoxIsReportedAtLine102)
{
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(orbivane::testing::settingsFileName()));
    FailingFirstBox boxes;
    Form1 window(Form1Context{boxes, settings, dir.path()});
    window.showHelp();
    // Only the error box reached inner; the help box that threw was never recorded.
    ASSERT_EQ(boxes.inner.shown.size(), 1u);
    EXPECT_EQ(boxes.inner.shown[0].caption, QStringLiteral("Application Error"));
    // The expected text comes from errorReportText, so the test checks the three inputs rather
    // than spelling out the report's layout.
    EXPECT_EQ(boxes.inner.shown[0].text,
              errorReportText(QStringLiteral("Out of memory"),
                              QStringLiteral("in Orbivane2021/08/31.Form1.PushButton16_Click "),
                              102));
}

// ---- Pointer files -------------------------------------------------------------------

TEST(PointerFile, ReadsTheProgramsPointersWithTheirHotSpots)
{
    const std::optional<QCursor> hand = LoadPointerFile(kProgramDir
                                                        + QStringLiteral("/HAND-M.CUR"));
    ASSERT_TRUE(hand.has_value());
    // The hand is a 32 by 32 picture.
    EXPECT_EQ(hand->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(hand->hotSpot(), QPoint(10, 0)); // the fingertip

    const std::optional<QCursor> drag = LoadPointerFile(kProgramDir + QStringLiteral("/drag.ico"));
    ASSERT_TRUE(drag.has_value());
    EXPECT_EQ(drag->hotSpot(), QPoint(16, 16)); // an icon points with its centre
}

TEST(PointerFile, UnusableFilesGiveNoPointer)
{
    QTemporaryDir dir;
    // The real file, cut short below, supplies truncated inputs of 30 and 22 bytes.
    const QByteArray real = readBytes(kProgramDir + QStringLiteral("/HAND-M.CUR"));
    // Each file is written to disk and must make LoadPointerFile return no value, never a
    // half-built cursor.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"empty.cur", {}},
        {"text.cur", "not a cursor at all"},
        {"cut.cur", real.left(30)},
        {"header-only.ico", real.left(22)},
    };
    for (const auto &file : files) {
        const QString path = dir.filePath(QLatin1String(file.name));
        writeBytes(path, file.bytes);
        EXPECT_FALSE(LoadPointerFile(path).has_value()) << file.name;
    }
    // A path that does not exist also gives an empty optional, not an error.
    EXPECT_FALSE(LoadPointerFile(dir.filePath(QStringLiteral("missing.cur"))).has_value());
}

TEST(PointerFile, AHotSpotOutsideThePictureFallsBackToTheCentre)
{
    QTemporaryDir dir;
    // A copy of the real hand with only two bytes altered.
    QByteArray bytes = readBytes(kProgramDir + QStringLiteral("/HAND-M.CUR"));
    bytes[10] = char(200); // hot spot x, low byte
    bytes[12] = char(200); // hot spot y
    const QString path = dir.filePath(QStringLiteral("odd.cur"));
    writeBytes(path, bytes);
    const std::optional<QCursor> cursor = LoadPointerFile(path);
    ASSERT_TRUE(cursor.has_value());
    // 200 lies outside the 32 by 32 picture, so the loader puts the hot spot at the centre, (16,
    // 16).
    EXPECT_EQ(cursor->hotSpot(), QPoint(16, 16));
}

} // namespace
} // namespace orbivane::testing
