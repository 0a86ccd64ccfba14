// The list's context menu as a user works it: a row's own pages and angle, shown in the
// narrow second column and handed to the run; the pages dialog; opening, showing and
// removing the file; "Restore original" with the real console tool. A list nobody
// gave a choice looks and runs exactly as before.
#include "formfixture.h"

#include "job/restoreoriginal.h"
#include "support/testfiles.h"
#include "ui/filelistview.h"
#include "ui/pagesdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

class RecordingShell final : public DesktopShell
{
public:
    bool openFolder(const QString &folder) override
    {
        calls << "folder " + folder;
        return true;
    }
    bool openFile(const QString &file) override
    {
        calls << "open " + file;
        return true;
    }
    bool showInFolder(const QString &file) override
    {
        calls << "show " + file;
        return true;
    }
    QStringList calls;
};

class RowMenu : public FormTest
{
protected:
    // Picks the named entry of row's menu, as a click on it does.
    void pick(int index, const char *action)
    {
        const std::unique_ptr<QMenu> menu = form().rowMenu(index);
        QAction *entry = menu->findChild<QAction *>(QLatin1String(action));
        ASSERT_TRUE(entry) << action;
        ASSERT_TRUE(entry->isEnabled()) << action;
        entry->trigger();
    }
    bool enabled(int index, const char *action)
    {
        const std::unique_ptr<QMenu> menu = form().rowMenu(index);
        QAction *entry = menu->findChild<QAction *>(QLatin1String(action));
        // An entry of a greyed submenu cannot be reached either.
        const auto *holder = entry ? qobject_cast<QWidget *>(entry->parent()) : nullptr;
        return entry && entry->isEnabled() && (!holder || holder->isEnabled());
    }
    bool choiceColumnShows() { return !form().fileList()->isColumnHidden(kChoiceColumn); }
    QString column(int index) { return choiceCell(index).data().toString(); }
    QModelIndex choiceCell(int index)
    {
        return form().fileList()->rowIndex(index - 1).siblingAtColumn(kChoiceColumn);
    }
};

TEST_F(RowMenu, ChoicesShowInTheirColumnAndReachTheRun)
{
    form().addRow("/in/duplex.pdf");
    form().addRow("/in/plain.pdf");
    EXPECT_FALSE(choiceColumnShows());
    EXPECT_TRUE(form().rowChoice(2).isEmpty());

    pick(1, "PagesOdd");
    EXPECT_TRUE(choiceColumnShows());
    EXPECT_EQ(column(1), "odd");
    pick(1, "AngleMinus90");
    EXPECT_EQ(column(1), "odd \u21ba");
    EXPECT_EQ(choiceCell(1).data(Qt::ToolTipRole).toString(),
              "Pages to rotate: odd\nAngle: 90\u00b0 counterclockwise");
    EXPECT_EQ(form().rowChoice(1), (RowChoice{"odd", "-90"}));
    EXPECT_EQ(column(2), "");
    EXPECT_TRUE(form().rowChoice(2).isEmpty());
    {
        // The menu shows the row's choices as checked entries.
        const std::unique_ptr<QMenu> menu = form().rowMenu(1);
        EXPECT_TRUE(menu->findChild<QAction *>("PagesOdd")->isChecked());
        EXPECT_TRUE(menu->findChild<QAction *>("AngleMinus90")->isChecked());
        EXPECT_FALSE(menu->findChild<QAction *>("PagesAll")->isChecked());
    }

    // Back to no choice: the list looks as it did.
    pick(1, "PagesAll");
    pick(1, "AngleAsChosen");
    EXPECT_TRUE(form().rowChoice(1).isEmpty());
    EXPECT_FALSE(choiceColumnShows());
}

TEST_F(RowMenu, PagesDialogTakesOnlyAUsableRule)
{
    form().addRow(QDir::toNativeSeparators("/in/report.pdf"));
    dialogs.pagesAnswers = {QString(" 1-3, 7,10- "), std::nullopt};
    pick(1, "PagesCustom");
    EXPECT_EQ(dialogs.last().kind, ShownDialog::Kind::PagesToRotate);
    EXPECT_EQ(dialogs.last().text, "report.pdf");
    EXPECT_EQ(form().rowChoice(1).pages, "1-3,7,10-");
    EXPECT_EQ(column(1), "1-3,7,10-");
    // Cancelled: the choice stays; the dialog was offered the current text.
    pick(1, "PagesCustom");
    EXPECT_EQ(dialogs.last().defaultText, "1-3,7,10-");
    EXPECT_EQ(form().rowChoice(1).pages, "1-3,7,10-");

    // The dialog itself: OK only for a usable text, and why not at once.
    PagesDialog dialog("report.pdf", std::nullopt, "",
                       [](const QString &text) { return PagesTextProblem(text); });
    EXPECT_TRUE(dialog.pageCountLabel()->isHidden());
    QPushButton *ok = dialog.buttons()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(dialog.problemLabel()->text(), ""); // nothing typed yet: no complaint
    const struct
    {
        const char *typed;
        bool usable;
        const char *says;
    } cases[] = {
        {"odd:90,even:-90", true, ""},
        {"5-2", false, "runs backwards"},
        {"1-3,", false, "an empty rule"},
        {"odd:45", false, "no angle of 0, 90, 180 or 270"},
        {"1\" -o \"/etc", false, "use only page numbers"},
        {"10-", true, ""},
    };
    for (const auto &c : cases) {
        dialog.textBox()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(ok->isEnabled(), c.usable) << c.typed;
        EXPECT_TRUE(dialog.problemLabel()->text().contains(QString::fromUtf8(c.says))) << c.typed;
    }
}

TEST_F(RowMenu, PagesDialogKnowsTheFilesPagesAndRefusesOthers)
{
    programFolder = QStringLiteral(ORBIVANE_PROGRAM_DIR);
    form().addRow(corpusFile("boxes.pdf")); // 8 pages
    form().addRow(corpusFile("20-pages.pdf")); // needs a password: cannot be counted
    dialogs.pagesAnswers = {QString("2-8"), QString("12")};
    pick(1, "PagesCustom");
    pick(2, "PagesCustom");
    EXPECT_EQ(dialogs.pagesCounts, (std::vector<std::optional<int>>{8, std::nullopt}));
    EXPECT_EQ(form().rowChoice(1).pages, "2-8");
    // Uncounted, the file keeps what it had: the tool judges its pages.
    EXPECT_EQ(form().rowChoice(2).pages, "12");

    // The dialog as the user sees it: the count, and why a text is refused.
    PagesDialog dialog("boxes.pdf", 8, "",
                       [](const QString &text) { return PagesTextProblem(text, 8); });
    dialog.show();
    EXPECT_TRUE(dialog.pageCountLabel()->isVisible());
    EXPECT_EQ(dialog.pageCountLabel()->text(), "This file has 8 pages.");
    QPushButton *ok = dialog.buttons()->button(QDialogButtonBox::Ok);
    const struct
    {
        const char *typed, *says; // says nothing: usable
    } cases[] = {
        {"10-", "page 10 is beyond the last page, 8"},
        {"1-3,9", "page 9 is beyond the last page, 8"},
        {"2-x", "'2-x' does not name pages"},
        {"8-", ""},
        {"odd:90,even:-90", ""},
    };
    for (const auto &c : cases) {
        dialog.textBox()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(ok->isEnabled(), !*c.says) << c.typed;
        const QString shown = dialog.problemLabel()->text();
        EXPECT_TRUE(*c.says ? shown.startsWith(QString::fromUtf8(c.says)) : shown.isEmpty())
            << c.typed << ": " << shown.toStdString();
    }
}

TEST_F(RowMenu, ChoicesMoveWithTheirRowAndGoWithIt)
{
    form().addRow("/in/a.pdf");
    form().addRow("/in/b.pdf");
    form().addRow("/in/c.pdf");
    pick(1, "PagesEven");
    pick(3, "Angle180");

    // Alt+Down moves the first row below the second: its choice goes along.
    form().fileList()->setCurrentRow(0);
    QTest::keyClick(form().fileList(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(form().rowText(2), "/in/a.pdf");
    EXPECT_EQ(form().rowChoice(2).pages, "even");
    EXPECT_TRUE(form().rowChoice(1).isEmpty());
    EXPECT_EQ(column(2), "even");
    EXPECT_EQ(column(1), "");

    pick(2, "RemoveRow");
    EXPECT_EQ(form().rowCount(), 2);
    EXPECT_TRUE(choiceColumnShows()); // c.pdf still has its angle
    pick(2, "RemoveRow");
    EXPECT_FALSE(choiceColumnShows());
}

TEST_F(RowMenu, OpensTheFileOrItsFolderThroughTheDesktop)
{
    RecordingShell desktop;
    shell = &desktop;
    form().addRow("/in/some folder/a b.pdf");
    pick(1, "OpenFile");
    pick(1, "ShowInFolder");
    EXPECT_EQ(desktop.calls,
              (QStringList{"open /in/some folder/a b.pdf", "show /in/some folder/a b.pdf"}));
}

TEST_F(RowMenu, OpensFromTheKeyboardOnTheSelectedRow)
{
    form().addRow("/in/a.pdf");
    form().addRow("/in/b.pdf");
    form().fileList()->setCurrentRow(1);
    form().fileList()->setFocus();
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QStringList seen;
        // The menu is modal: look at it once it shows, then close it.
        QTimer::singleShot(200, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *action : menu->actions())
                    seen << action->text();
                menu->close();
            }
        });
        QTest::keyClick(form().fileList(), key, modifiers);
        QStringList expected{"Pages to rotate",
                             "Angle for this file",
                             "",
                             "Open",
                             "Show in folder",
                             "Remove from list\tDouble-click",
                             "Undo Remove",
                             "",
                             "About Orbivane\tF1",
                             "",
                             "Restore original"};
        if (Form1::previewsAvailable())
            expected.insert(3, "Preview\u2026\tSpace");
        EXPECT_EQ(seen, expected) << key;
    }
}

// Rotates path in place with the real tool, as a run into its own folder does.
void rotateInPlace(const QString &path)
{
    QProcess tool;
    tool.start(ConsoleToolStartScript(QStringLiteral(ORBIVANE_PROGRAM_DIR)),
               {"-f", path, "-r", "all:90", "-o", QFileInfo(path).absolutePath(), "rotate"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0);
}

TEST_F(RowMenu, RestoreOriginalAsksFirstAndThenGivesTheFileBack)
{
    programFolder = QStringLiteral(ORBIVANE_PROGRAM_DIR);
    QTemporaryDir folder;
    const QString rotated = folder.path() + "/rotated.pdf";
    const QString never = folder.path() + "/never.pdf";
    const QByteArray original = readBytes(corpusFile("to-rotate.pdf"));
    writeBytes(rotated, original);
    writeBytes(never, original);
    rotateInPlace(rotated);
    const QByteArray afterRotation = readBytes(rotated);
    form().addRow(rotated);
    form().addRow(never);

    EXPECT_FALSE(enabled(2, "RestoreOriginal")); // never rotated by us
    ASSERT_TRUE(enabled(1, "RestoreOriginal"));

    dialogs.messageAnswers = {MessageAnswer::No};
    pick(1, "RestoreOriginal");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Question);
    EXPECT_TRUE(dialogs.last().text.contains(rotated));
    EXPECT_EQ(readBytes(rotated), afterRotation);
    EXPECT_FALSE(form().rowShowsRestored(1));

    dialogs.messageAnswers = {MessageAnswer::Yes};
    pick(1, "RestoreOriginal");
    EXPECT_EQ(readBytes(rotated), original);
    EXPECT_TRUE(form().rowShowsRestored(1));
    EXPECT_EQ(column(1), "restored");
    EXPECT_TRUE(choiceColumnShows());
    EXPECT_EQ(form().mousePointer(), Pointer::Default);
    EXPECT_TRUE(form().startButton()->isEnabled());
    // Nothing more to give back.
    EXPECT_FALSE(enabled(1, "RestoreOriginal"));
}

TEST_F(RowMenu, NothingChangesRowsWhileTheWindowIsBusy)
{
    form().addRow("/in/a.pdf");
    form().setMousePointer(Pointer::Hourglass);
    for (const char *action : {"PagesOdd", "Angle90", "RemoveRow", "RestoreOriginal"})
        EXPECT_FALSE(enabled(1, action)) << action;
    EXPECT_TRUE(enabled(1, "OpenFile"));
    form().setMousePointer(Pointer::Default);
}

} // namespace
