// "Start Rotating" pressed in the real window, with the real console tool.
#include "appfixture.h"
#include "job/consoletool.h"
#include "job/pagerotations.h"

#include "core/places.h"
#include "job/workfolder.h"
#include "ui/filelistmodel.h"
#include "ui/filelistview.h"
#include "ui/progressbar.h"

#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// Points TEMP at folder for the length of a test.
class ScopedTemp
{
public:
    explicit ScopedTemp(const QString &folder)
        : m_saved(qgetenv("TEMP"))
    {
        qputenv("TEMP", QFile::encodeName(folder));
    }
    ~ScopedTemp() { qputenv("TEMP", m_saved); }

private:
    QByteArray m_saved;
};

int firstPageRotation(const QString &pdf)
{
    return pageRotations(pdf).value(0, -1);
}

class RunWindowTest : public AppTest
{
protected:
    void SetUp() override
    {
        shipConsoleTool();
        form().startUp();
        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    }

    QString addFile(const QString &name)
    {
        // As the window lists files: with the platform's separators.
        QString path = QDir::toNativeSeparators(m_files.filePath(name));
        writeBytes(path, readBytes(corpusFile("minimal.pdf")));
        form().addRow(path);
        return path;
    }

    QTemporaryDir m_files;
    QTemporaryDir m_work;
    ScopedTemp m_temp{m_work.path()};
};

TEST_F(RunWindowTest, WhatTheUserDoesDuringARunChangesNothing)
{
    const QStringList sources{addFile("a.pdf"), addFile("b c.pdf"), addFile("d.pdf")};
    form().saveBesideOriginalOption()->click();
    form().angle180Option()->click(); // 180 degrees

    // While the run waits for the tool: press Delete on a selected row, choose the other
    // destination and angle, empty the folder box.
    bool acted = false;
    int pointerDuringRun = -1;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (acted || !form().isBusy())
            return;
        acted = true;
        pointerDuringRun = form().mousePointer();
        form().fileList()->setCurrentRow(2);
        QTest::keyClick(form().fileList(), Qt::Key_Delete);
        form().saveToFolderOption()->click();
        form().angle90Option()->click();
        form().folderBox()->clear();
    });
    user.start(0);

    QTest::mouseClick(form().startButton(), Qt::LeftButton);
    user.stop();

    ASSERT_TRUE(acted);
    EXPECT_EQ(pointerDuringRun, Pointer::Hourglass);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Done."}) << "one run";
    EXPECT_EQ(form().rowCount(), 3) << "no removal while busy";
    for (const QString &source : sources)
        EXPECT_EQ(firstPageRotation(source), 180) << source.toStdString();
    EXPECT_EQ(form().progressBar()->Value(), 0.0);
    EXPECT_EQ(form().progressBar()->Text(), "Progress Bar");
    EXPECT_EQ(form().mousePointer(), Pointer::Default);
}

// "Start Rotating" reads "Stop Rotating" while a run goes; a click on it or Esc stops
// the run, the button reads "Stopping…" greyed until it has, and is itself afterwards.
TEST_F(RunWindowTest, StopRotatingByClickOrEsc)
{
    form()
        .saveBesideOriginalOption()
        ->click(); // in place: files after the stop must stay untouched
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    for (const bool byEscape : {false, true}) {
        form().clearButton()->click();
        dialogs.shown.clear();
        const QString prefix = byEscape ? "esc-" : "click-";
        const QStringList sources{addFile(prefix + "1.pdf"), addFile(prefix + "2.pdf"),
                                  addFile(prefix + "3.pdf")};

        QString captionDuringRun;
        QString descriptionDuringRun;
        bool enabledAfterStop = true;
        QString captionAfterStop;
        bool acted = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (acted
                || !form().progressBar()->Text().startsWith("Rotating 1 of 3: " + prefix + "1.pdf"))
                return;
            acted = true;
            captionDuringRun = form().startButton()->text();
            descriptionDuringRun = form().startButton()->accessibleDescription();
            if (byEscape)
                QTest::keyClick(form().fileList(), Qt::Key_Escape);
            else
                QTest::mouseClick(form().startButton(), Qt::LeftButton);
            enabledAfterStop = form().startButton()->isEnabled();
            captionAfterStop = form().startButton()->text();
        });
        user.start(0);
        QTest::mouseClick(form().startButton(), Qt::LeftButton);
        user.stop();

        ASSERT_TRUE(acted) << byEscape;
        EXPECT_EQ(captionDuringRun, "Stop Rotating");
        EXPECT_TRUE(descriptionDuringRun.startsWith("Stops the run"));
        EXPECT_FALSE(enabledAfterStop) << "a stop, once asked for, is shown as taken";
        EXPECT_EQ(captionAfterStop, QString::fromUtf16(kStoppingText));
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList{"Stopped. 0 files were rotated, 3 were not started."});
        for (const QString &source : sources)
            EXPECT_EQ(readBytes(source), readBytes(corpusFile("minimal.pdf")));
        EXPECT_EQ(form().startButton()->text(), "Start Rotating");
        EXPECT_TRUE(form().startButton()->isEnabled());
    }
    // Esc with no run going does nothing at all.
    QTest::keyClick(form().fileList(), Qt::Key_Escape);
    EXPECT_EQ(form().rowCount(), 3);
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
}

// Closing the window during a run asks first: Cancel lets the run go on; "Stop and
// Quit" stops it, leaves the file as it was and closes the window without a message.
TEST_F(RunWindowTest, ClosingTheWindowDuringARunAsksFirst)
{
    const QString source = addFile("a.pdf");
    form().saveBesideOriginalOption()->click();
    form().show();
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "Stop and Quit" : "Cancel");
        dialogs.shown.clear();
        dialogs.messageAnswers = {quit ? MessageAnswer::Ok : MessageAnswer::Cancel};
        const QByteArray before = readBytes(source);
        // Another copy of the program holds the work folder, so the run waits.
        WorkFolderLock other;
        QDir().mkdir(workFolder());
        ASSERT_EQ(other.tryTake(workFolder()), WorkFolderLock::Attempt::Taken);
        QTimer::singleShot(200, [&] { form().close(); });
        QTimer release; // ends with this pass, so it never touches the next one's lock
        release.setSingleShot(true);
        QObject::connect(&release, &QTimer::timeout, [&] { other.release(); });
        release.start(quit ? 5000 : 600);
        QTest::mouseClick(form().startButton(), Qt::LeftButton);

        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf16(kQuitDuringRunText));
        if (quit) {
            EXPECT_EQ(dialogs.shown.size(), 1u) << "no final message when quitting";
            EXPECT_FALSE(form().isVisible());
            EXPECT_EQ(readBytes(source), before);
        } else {
            EXPECT_EQ(dialogs.messageTexts().value(1), "Done.");
            EXPECT_TRUE(form().isVisible());
            EXPECT_EQ(firstPageRotation(source), 90);
        }
    }
}

// The options the window starts with are the run's, untouched: into the folder typed.
TEST_F(RunWindowTest, TheOptionsAsStartedWithReachTheRun)
{
    const QString source = addFile("a.pdf");
    QTemporaryDir out;
    form().folderBox()->setText(QDir::toNativeSeparators(out.path() + "/"));
    QTest::mouseClick(form().startButton(), Qt::LeftButton);

    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Done."});
    EXPECT_EQ(dialogs.notes, QStringList{"1 file rotated."}) << "below the \"Done.\"";
    EXPECT_EQ(firstPageRotation(out.filePath("a.pdf")), 90);
    EXPECT_EQ(readBytes(source), readBytes(corpusFile("minimal.pdf")));
}

// While a run goes the progress text says where it is; each row then shows what became
// of its file until the list changes.
TEST_F(RunWindowTest, RowsShowTheirOutcomeAndTheProgressTextTheirPlace)
{
    const QString good = addFile("good.pdf");
    const QString broken = QDir::toNativeSeparators(m_files.filePath("broken.pdf"));
    writeBytes(broken, "not a PDF at all");
    form().addRow(broken);
    form().saveBesideOriginalOption()->click();

    QStringList texts;
    QObject::connect(&form(), &Form1::runProgressed,
                     [&] { texts << form().progressBar()->Text(); });
    QTest::mouseClick(form().startButton(), Qt::LeftButton);

    const QString folder = QFileInfo(good).absolutePath().section('/', -1);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith("Rotating 1 of 2: good.pdf (in ")) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith("Rotating 2 of 2: broken.pdf (in ")) << texts[1].toStdString();
#ifndef Q_OS_WIN
    // Under wine the bar's font leaves too little room for a temporary folder's long name.
    EXPECT_TRUE(texts[1].contains(folder + ")")) << "the folder's own name stays";
#endif
    EXPECT_EQ(form().progressBar()->Text(), "Progress Bar");
    EXPECT_EQ(dialogs.notes, QStringList{"1 file rotated."});

    FileListModel &rows = form().rows();
    EXPECT_EQ(rows.row(0).outcome, RowOutcome::Rotated);
    EXPECT_EQ(rows.row(1).outcome, RowOutcome::Failed);
    const QModelIndex brokenRow = rows.index(1, kPathColumn);
    EXPECT_TRUE(brokenRow.data(Qt::ToolTipRole).toString().startsWith("Not rotated: "))
        << brokenRow.data(Qt::ToolTipRole).toString().toStdString();
    EXPECT_FALSE(brokenRow.data(Qt::DecorationRole).value<QIcon>().isNull());

    // A change of the list lets the marks go.
    addFile("more.pdf");
    EXPECT_EQ(rows.row(0).outcome, RowOutcome::None);
    EXPECT_FALSE(rows.index(0, kPathColumn).data(Qt::DecorationRole).isValid());
}

// A run stopped between files marks the files it did not start.
TEST_F(RunWindowTest, AStoppedRunMarksStoppedAndNotStartedRows)
{
    form().saveBesideOriginalOption()->click();
    addFile("1.pdf");
    addFile("2.pdf");
    addFile("3.pdf");
    QObject::connect(&form(), &Form1::runProgressed, [&](int index) {
        if (index == 2)
            form().stopRotating();
    });
    QTest::mouseClick(form().startButton(), Qt::LeftButton);

    FileListModel &rows = form().rows();
    EXPECT_EQ(rows.row(0).outcome, RowOutcome::Rotated);
    EXPECT_EQ(rows.row(1).outcome, RowOutcome::NotStarted);
    EXPECT_EQ(rows.row(2).outcome, RowOutcome::NotStarted);
    EXPECT_TRUE(dialogs.notes.isEmpty()) << "a stopped run counts in its own message";
    EXPECT_EQ(rows.index(2, kPathColumn).data(Qt::ToolTipRole).toString(),
              "Not started: the run was stopped");
}

} // namespace
