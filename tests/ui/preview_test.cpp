// The preview as a user opens it from the list (Space, or "Preview…" in the row menu)
// where the program is built with previews: the selected row's pages marked with what
// the console tool says the run will do, following the row and the choices while open;
// and "About Orbivane" on F1 and in the row menu. A script in the program folder
// stands in for the tool and records what it was asked.
#include "formfixture.h"

#include "support/testfiles.h"
#include "ui/abouttext.h"
#include "ui/filelistview.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// Puts a scripted console tool into a temporary program folder before any test calls form(), so
// the window is built with that folder.
class Preview : public FormTest
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp skips the whole test body as well.
        if (!Form1::previewsAvailable())
            GTEST_SKIP() << "built without previews";
        // This must happen before the first form() call, because form() reads programFolder only
        // when it builds the window.
        programFolder = m_program.path();
        QDir(programFolder).mkpath(QStringLiteral("java"));
        const QString tool = programFolder + QStringLiteral("/java/pdfsam-console-2.3.1e.jar");
        // Page 1 turned by the window's angle; upright cannot judge it.
        writeBytes(tool, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record().toUtf8()
                             + "'\n"
                               "case \"$4\" in\n"
                               "all:90) t=90 ;; all:180) t=180 ;;\n"
                               "*) echo '{\"dryRun\":true,\"pages\":[{\"page\":1,\"turn\":0,"
                               "\"judged\":false}]}'; exit 0 ;;\n"
                               "esac\n"
                               "echo \"{\\\"dryRun\\\":true,\\\"pages\\\":[{\\\"page\\\":1,"
                               "\\\"turn\\\":$t,\\\"judged\\\":true}]}\"\n");
        // The script has to be executable to run. It writes each of its arguments on its own line
        // into the record file. Then it answers from its fourth argument: all:90 or all:180 give
        // that turn, judged; anything else gives turn 0, not judged.
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Each run of the script overwrites this file with that run's arguments.
    QString record() const { return m_records.filePath(QStringLiteral("arguments")); }
    QStringList askedFor() const
    {
        // SkipEmptyParts drops the empty piece left after the final newline that printf writes.
        return QString::fromUtf8(readBytes(record())).split(u'\n', Qt::SkipEmptyParts);
    }
    // This is null until a preview is first opened, which is how the test shows that nothing is
    // built early.
    QWidget *window() { return form().findChild<QWidget *>(QStringLiteral("PreviewWindow")); }
    QAbstractItemModel *pages()
    {
        return window()->findChild<QListView *>(QStringLiteral("PreviewPages"))->model();
    }
    QString status()
    {
        return window()->findChild<QLabel *>(QStringLiteral("PreviewStatus"))->text();
    }
    // Waits until the first page shows turn (the tool has answered).
    bool firstPageTurns(int turn)
    {
        return QTest::qWaitFor([&] {
            // UserRole + 1 holds a page's turn and UserRole its mark text, as these helpers read
            // them; qWaitFor polls until the condition holds or its timeout runs out.
            return window() && pages()->rowCount() > 0
                   && pages()->data(pages()->index(0, 0), Qt::UserRole + 1).toInt() == turn;
        });
    }
    QString firstPageMark() { return pages()->data(pages()->index(0, 0), Qt::UserRole).toString(); }

    QTemporaryDir m_program;
    QTemporaryDir m_records;
};

TEST_F(Preview, SpaceOnARowShowsItsPagesAsTheRunWillLeaveThem)
{
    // restore() runs the start-up restoration before the options are clicked.
    restore();
    form().clockwiseOption()->click();
    form().angle90Option()->click();
    form().addRow(corpusFile(QStringLiteral("three-files-2,3,4-collate-out.pdf")));
    form().addRow(corpusFile(QStringLiteral("inherited-rotate.pdf")));
    EXPECT_FALSE(window()) << "nothing is made before it is asked for";

    // setCurrentRow is 0-based, while rowText and setRowChoice below are 1-based.
    form().fileList()->setCurrentRow(0);
    form().fileList()->setFocus();
    // Space on the focused list opens the preview for the current row.
    QTest::keyClick(form().fileList(), Qt::Key_Space);
    ASSERT_TRUE(window());
    EXPECT_TRUE(window()->isVisible());
    ASSERT_TRUE(firstPageTurns(90)) << status().toStdString();
    // The list shows 13 pages, although the script's answer only describes page 1.
    EXPECT_EQ(pages()->rowCount(), 13);
    EXPECT_EQ(firstPageMark(), "will be turned 90\u00b0");
    EXPECT_TRUE(status().contains("13 pages")) << status().toStdString();
    const QStringList asked = askedFor();
    // Eight arguments: -f, the row's path, -r, the rotation, two more not checked here, then
    // --dry-run and rotate.
    ASSERT_EQ(asked.size(), 8);
    EXPECT_EQ(asked.mid(0, 4), (QStringList{"-f", form().rowText(1), "-r", "all:90"}));
    EXPECT_EQ(asked.mid(6), (QStringList{"--dry-run", "rotate"}));

    // It follows the window's angle, the selected row and the row's own choice.
    form().angle180Option()->click();
    // Changing the angle asks the tool again, and the script now answers 180.
    ASSERT_TRUE(firstPageTurns(180));
    form().fileList()->setCurrentRow(1);
    // Row 1, counted from 0, is inherited-rotate.pdf, which has one page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages()->rowCount() == 1; }));
    EXPECT_TRUE(window()->windowTitle().contains("inherited-rotate.pdf"));
    ASSERT_TRUE(firstPageTurns(180));
    // "upright" makes the fourth argument all:upright, which the script answers with turn 0, not
    // judged.
    form().setRowChoice(2, {QString(), QStringLiteral("upright")});
    ASSERT_TRUE(firstPageTurns(0));
    EXPECT_EQ(firstPageMark(), "cannot be judged");
    EXPECT_EQ(askedFor().at(3), "all:upright");

    // Closed, it asks the tool nothing more.
    window()->close();
    // The record is removed so that any later run would create it again.
    QFile::remove(record());
    form().fileList()->setCurrentRow(0);
    form().angle90Option()->click();
    // Waits 300 ms so that a late request would have time to run.
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(record()));
}

TEST_F(Preview, TheRowMenuOffersThePreviewAndAbout)
{
    restore();
    form().clockwiseOption()->click();
    form().angle90Option()->click();
    form().addRow(corpusFile(QStringLiteral("inherited-rotate.pdf")));
    form().fileList()->setCurrentRow(0);
    // rowMenu takes a 1-based row, and the caller owns the menu it returns.
    const std::unique_ptr<QMenu> menu = form().rowMenu(1);
    QAction *preview = menu->findChild<QAction *>(QStringLiteral("PreviewPages"));
    ASSERT_TRUE(preview);
    preview->trigger();
    ASSERT_TRUE(firstPageTurns(90));

    QAction *about = menu->findChild<QAction *>(QStringLiteral("AboutOrbivane"));
    ASSERT_TRUE(about);
    about->trigger();
    EXPECT_EQ(dialogs.last().caption, "About Orbivane");
}

// This uses the plain fixture, so it runs even in builds without previews.
TEST_F(FormTest, F1ShowsAboutOrbivaneAndHelpKeepsItsMessage)
{
    form().activateWindow();
    // Key clicks go to the active window, so the test waits until this one is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QTest::keyClick(&form(), Qt::Key_F1);
    const ShownDialog &about = dialogs.last();
    EXPECT_EQ(about.caption, "About Orbivane");
    EXPECT_EQ(about.icon, MessageIcon::Information);
    EXPECT_TRUE(about.text.contains("Licence: MIT")) << about.text.toStdString();
    EXPECT_TRUE(about.text.contains("Settings are stored in")) << about.text.toStdString();
    // The poppler line appears exactly when the build has previews.
    EXPECT_EQ(about.text.contains("poppler"), Form1::previewsAvailable());

    form().helpButton()->click();
    EXPECT_EQ(dialogs.last().text,
              "This program does not handle password encrypted PDF files.\r\r");
}

TEST(AboutText, NamesTheLibrariesAndTheLicenceOfThisBuild)
{
    // Facts for a build without poppler that judges scans.
    AboutFacts facts{"1.0.0", "6.4.2", {}, "/home/ann/.config/Quillmark.ini", true};
    const QString plain = aboutText(facts);
    EXPECT_TRUE(plain.startsWith("Orbivane 1.0.0\n"));
    for (const char *part :
         {"Licence: MIT.", "Qt 6.4.2 (LGPL-3.0)", "qpdf (Apache-2.0)", "Tesseract (Apache-2.0)",
          "Leptonica (BSD-2-Clause)", "Settings are stored in /home/ann/.config/Quillmark.ini"})
        EXPECT_TRUE(plain.contains(part)) << part;
    EXPECT_FALSE(plain.contains("GNU GPL")) << "without poppler the program is MIT only";

    facts.popplerVersion = "22.12.0";
    facts.judgesScans = false; // Windows
    const QString withPoppler = aboutText(facts);
    EXPECT_TRUE(withPoppler.contains("poppler 22.12.0 (GPL-2.0 or GPL-3.0)"));
    EXPECT_TRUE(withPoppler.contains("distributed under the GNU GPL version 3"));
    // With judgesScans false, the Tesseract line is left out.
    EXPECT_FALSE(withPoppler.contains("Tesseract"));
}

} // namespace
