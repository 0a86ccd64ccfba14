// The window as a screen reader and a keyboard user meet it: every control announces a
// name and a description through QAccessible, the progress bar its value, and every
// action the mouse can take has a key.
#include "formfixture.h"

#include "ui/filelistview.h"
#include "ui/progressbar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// announced returns a placeholder instead of crashing when a widget has no accessible interface,
// so the gap shows in the expectation message.
class Accessibility : public FormTest
{
protected:
    QString announced(QWidget *control, QAccessible::Text what)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        return accessible ? accessible->text(what) : QStringLiteral("<no interface>");
    }
};

// Checks each listed control's accessible name, role and non-empty description, then checks that
// the table has one row for every widget of the form that carries a TabIndex property.
TEST_F(Accessibility, EveryControlHasANameAndADescription)
{
    // The names a screen reader says; a control with a caption is called by it.
    const struct
    {
        // The control's object name, looked up with findChild on the form.
        const char *control;
        const char *name;
        QAccessible::Role role;
    } expected[] = {
        {"PushButton16", "Help", QAccessible::Button},
        {"ListView1", "Files to rotate", QAccessible::Tree},
        {"PushButton1", "Add PDF File(s)", QAccessible::Button},
        {"PushButton4", "Add All PDF File(s) In Folder", QAccessible::Button},
        {"PushButton5", "Clear List", QAccessible::Button},
        {"PushButton3", "Load Sample/Example Files", QAccessible::Button},
        {"Frame3", "Rotation Degrees", QAccessible::Grouping},
        {"Option4", "90 Degrees", QAccessible::RadioButton},
        {"Option3", "180 Degrees", QAccessible::RadioButton},
        {"Option5", "270 Degrees", QAccessible::RadioButton},
        {"Frame2", "Direction", QAccessible::Grouping},
        {"Option1", "Clockwise", QAccessible::RadioButton},
        {"Option2", "Counterclockwise", QAccessible::RadioButton},
        {"Option8", "Upright (automatic)", QAccessible::RadioButton},
        {"Frame5", "Save Option", QAccessible::Grouping},
        {"Option6", "Save results to this folder:", QAccessible::RadioButton},
        {"Frame1", "Output folder", QAccessible::Grouping},
        {"Text1", "Output folder", QAccessible::EditableText},
        {"PushButton7", "Choose output folder", QAccessible::Button},
        {"Option7", "Save results in folder of original file", QAccessible::RadioButton},
        {"PushButton2", "Start Rotating", QAccessible::Button},
        {"ProgressBar1", "Progress", QAccessible::ProgressBar},
    };
    // Counted up once per table row and down once per widget with a TabIndex property, so it ends
    // at zero only when the two counts match.
    int controls = 0;
    for (const auto &row : expected) {
        auto *control = form().findChild<QWidget *>(QLatin1String(row.control));
        ASSERT_NE(control, nullptr) << row.control;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << row.control;
        EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(row.name)) << row.control;
        EXPECT_EQ(accessible->role(), row.role) << row.control;
        // Only the presence of a description is required; its wording is not compared.
        EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty()) << row.control;
        ++controls;
    }
    // No control of the window is left out of the table above.
    for (QWidget *control : form().findChildren<QWidget *>()) {
        if (control->property("TabIndex").isValid())
            --controls;
    }
    EXPECT_EQ(controls, 0);
    // The window itself must describe itself as well.
    EXPECT_FALSE(announced(&form(), QAccessible::Description).isEmpty());
}

TEST_F(Accessibility, TheProgressBarAnnouncesItsValueAndText)
{
    FloatProgressBar *bar = form().progressBar();
    // A third of the way, not a whole number, so the announced value must carry the fraction.
    bar->SetValue(100.0 / 3.0);
    bar->SetText(QStringLiteral("Processing: a.pdf"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bar);
    QAccessibleValueInterface *value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    // Normalised against the reported minimum and maximum, so the check holds for any range. A 0
    // to 100 range gives 33.33 / 100.
    const double shown = (value->currentValue().toDouble() - value->minimumValue().toDouble())
                         / (value->maximumValue().toDouble() - value->minimumValue().toDouble());
    EXPECT_NEAR(shown, 1.0 / 3.0, 0.0001);
    // The Value text is the bar's caption, not its number.
    EXPECT_EQ(accessible->text(QAccessible::Value), "Processing: a.pdf");
}

TEST_F(Accessibility, EveryMouseActionHasAKey)
{
    restore();
    form().activateWindow();
    // Key clicks reach the focused widget only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    const QString chosen = QStringLiteral("/in/chosen.pdf");

    // Ctrl+O, and Enter or Space on a focused "Add PDF File(s)", open the file dialog.
    for (const auto &[key, modifiers, onButton] :
         {std::tuple{Qt::Key_O, Qt::ControlModifier, false},
          std::tuple{Qt::Key_Return, Qt::NoModifier, true},
          std::tuple{Qt::Key_Enter, Qt::KeypadModifier, true},
          std::tuple{Qt::Key_Space, Qt::NoModifier, true}}) {
        // One answer is queued per keystroke, so each opened dialog takes its own.
        dialogs.openFilesAnswers.push_back({chosen});
        // Ctrl+O is sent to the file list; the other three keys go to the focused "Add PDF
        // File(s)" button.
        QWidget *target = onButton ? static_cast<QWidget *>(form().addFilesButton())
                                   : form().fileList();
        target->setFocus();
        QTest::keyClick(target, key, modifiers);
        // The key is printed in the failure message, to tell which case failed.
        EXPECT_EQ(dialogs.last().kind, ShownDialog::Kind::OpenFiles) << key;
    }
    EXPECT_EQ(form().rowCount(), 4);

    // Enter on "..." opens the folder picker.
    form().pickFolderButton()->setFocus();
    QTest::keyClick(form().pickFolderButton(), Qt::Key_Return);
    EXPECT_EQ(dialogs.last().kind, ShownDialog::Kind::BrowseForFolder);

    // Space selects an option; arrows move within its group.
    form().counterClockwiseOption()->setFocus();
    QTest::keyClick(form().counterClockwiseOption(), Qt::Key_Space);
    // Choosing counterclockwise makes the degrees come out negative.
    EXPECT_EQ(form().signedDegrees(), "-90");

    // Alt+Up and Alt+Down move the selected row as a drag does; Delete removes it.
    form().clearButton()->click();
    for (const char *path : {"/a.pdf", "/b.pdf", "/c.pdf"})
        form().addRow(QString::fromLatin1(path));
    FileListView *list = form().fileList();
    list->setFocus();
    // Row 0 for setCurrentRow is "/a.pdf", which rowText reports as row 1.
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    // Two moves take "/a.pdf" from first to last; the third has nowhere to go.
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier); // already last: stays
    EXPECT_EQ((QStringList{form().rowText(1), form().rowText(2), form().rowText(3)}),
              (QStringList{"/b.pdf", "/c.pdf", "/a.pdf"}));
    // The current row follows the moved one, so this brings "/a.pdf" back between "/b.pdf" and
    // "/c.pdf".
    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(form().rowText(2), "/a.pdf");
    // Deletes the current row, which is "/a.pdf", leaving the other two in order.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ((QStringList{form().rowText(1), form().rowText(2)}),
              (QStringList{"/b.pdf", "/c.pdf"}));
}

} // namespace
