// The run's progress outside the window: what the window tells the taskbar while a real
// run goes, what the launcher entry is sent, and the launcher's signal on a real bus.
#include "app/taskbarprogress.h"
#include "appfixture.h"
#include "job/consoletool.h"

#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// A fixture that records every progress change of a real in-place run at 90 degrees, with TEMP
// pointed at a folder of its own.
class RunProgressTest : public AppTest
{
protected:
    void SetUp() override
    {
        // The temporary folders are member objects made before SetUp runs, so m_work's path is
        // valid here, before the tool is shipped or start-up begins.
        qputenv("TEMP", QFile::encodeName(m_work.path()));
        shipConsoleTool();
        form().startUp();
        form().show();
        // Connected before any run, so reported holds every change from the first to the last.
        QObject::connect(&form(), &Form1::runProgressChanged,
                         [this](const RunProgress &progress) { reported.push_back(progress); });
        form().saveBesideOriginalOption()->click();
        form().angle90Option()->click();
    }
    void TearDown() override { qunsetenv("TEMP"); }

    void addFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir::toNativeSeparators(m_files.filePath(name));
        writeBytes(path, bytes);
        form().addRow(path);
    }

    QTemporaryDir m_files;
    QTemporaryDir m_work;
    std::vector<RunProgress> reported;
};

// Three files with a broken one in the middle: the taskbar starts running, its percent never goes
// back, an error once shown stays, and it is cleared at the end.
TEST_F(RunProgressTest, TheTaskbarFollowsTheRunAndTurnsToErrorOnceAFileFailed)
{
    const QByteArray pdf = readBytes(corpusFile("minimal.pdf"));
    addFile("a.pdf", pdf);
    addFile("broken.pdf", "not a PDF at all");
    addFile("c.pdf", pdf);
    form().startButton()->click();

    ASSERT_GE(reported.size(), 4u);
    EXPECT_TRUE(reported.front().running);
    EXPECT_FALSE(reported.back().running) << "the taskbar is cleared when the run ends";
    // Starting at -1 lets the first percent, 0 or more, pass the order check.
    double last = -1;
    bool failedSeen = false;
    for (const RunProgress &progress : reported) {
        if (!progress.running)
            continue;
        EXPECT_GE(progress.percent, last);
        last = progress.percent;
        EXPECT_FALSE(failedSeen && !progress.failures) << "an error stays for the run";
        failedSeen = failedSeen || progress.failures;
        EXPECT_FALSE(progress.stopping);
    }
    EXPECT_TRUE(failedSeen);
    EXPECT_GT(last, 50.0) << "the third file's step was shown";
}

// The stop is queued through the event loop with the window as context, not called inside the
// slot; a report that is both running and stopping must then follow.
TEST_F(RunProgressTest, StoppingShowsAsPaused)
{
    const QByteArray pdf = readBytes(corpusFile("minimal.pdf"));
    for (const char *name : {"a.pdf", "b.pdf", "c.pdf"})
        addFile(name, pdf);
    QObject::connect(&form(), &Form1::runProgressChanged, [this](const RunProgress &progress) {
        if (progress.running && !progress.stopping)
            QTimer::singleShot(0, &form(), [this] { form().stopRotating(); });
    });
    form().startButton()->click();

    const auto stopping = std::find_if(reported.begin(), reported.end(), [](const RunProgress &p) {
        return p.running && p.stopping;
    });
    EXPECT_NE(stopping, reported.end());
    EXPECT_FALSE(reported.back().running);
}

// The third field of RunProgress turns on urgent only while running. The launcher gets a fraction
// clamped to 0..1 and rounded to four places: 100/3 percent gives 0.3333, 250 gives 1.0, and -4 or
// NaN give 0.
TEST(TaskbarProgress, WhatTheLauncherAndTheTaskbarAreToldFromAnyPercentage)
{
    const struct
    {
        RunProgress progress;
        double launcher;
        bool visible;
        bool urgent;
        int steps;
    } cases[] = {
        {{true, 0.0, false, false}, 0.0, true, false, 0},
        {{true, 100.0 / 3.0, false, false}, 0.3333, true, false, 3333},
        {{true, 50.0, true, false}, 0.5, true, true, 5000},
        {{true, 250.0, false, false}, 1.0, true, false, 10000},
        {{true, -4.0, false, false}, 0.0, true, false, 0},
        {{true, std::nan(""), false, false}, 0.0, true, false, 0},
        {{false, 70.0, true, false}, 0.0, false, false, 7000},
    };
    for (const auto &c : cases) {
        const QVariantMap properties = launcherEntryProperties(c.progress);
        EXPECT_DOUBLE_EQ(properties.value("progress").toDouble(), c.launcher) << c.progress.percent;
        EXPECT_EQ(properties.value("progress-visible").toBool(), c.visible);
        EXPECT_EQ(properties.value("urgent").toBool(), c.urgent);
        // taskbarSteps takes only the percent, in hundredths: 33.33 gives 3333, and 70 gives 7000
        // even when the run is not running.
        EXPECT_EQ(taskbarSteps(c.progress.percent), c.steps) << c.progress.percent;
    }
}

#ifdef ORBIVANE_TEST_DBUS
// The launcher's Update signal as a desktop receives it, on a session bus of the test's
// own (watched with dbus-monitor).
TEST(TaskbarProgress, TheLauncherEntryIsUpdatedOnTheSessionBus)
{
    // A private session bus; with --print-address its first output line is the address.
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address")});
    if (!daemon.waitForStarted(5000))
        GTEST_SKIP() << "no dbus-daemon";
    ASSERT_TRUE(daemon.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    QProcess monitor;
    monitor.start(QStringLiteral("dbus-monitor"),
                  {QStringLiteral("--address"), address,
                   QStringLiteral("type='signal',interface='com.canonical.Unity.LauncherEntry'")});
    ASSERT_TRUE(monitor.waitForStarted(5000));
    QTest::qWait(500); // until the monitor watches

    // The session bus address is set before the launcher object is made, so it connects to the
    // private bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    const std::unique_ptr<TaskbarProgress> launcher = desktopTaskbarProgress(nullptr);
    launcher->show({true, 25.0, false, false});
    launcher->show({true, 25.0, false, false}); // unchanged: not sent again
    launcher->show({false, 0.0, false, false});
    QTest::qWait(500);
    monitor.terminate();
    monitor.waitForFinished(5000);
    daemon.terminate();
    daemon.waitForFinished(5000);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    const QString seen = QString::fromUtf8(monitor.readAllStandardOutput());
    // Two updates: 25 percent and the clearing one, since the unchanged repeat is not sent.
    EXPECT_EQ(seen.count(QStringLiteral("member=Update")), 2) << seen.toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("application://app.orbivane.Orbivane.desktop")));
    // 25 percent reaches the bus as the fraction 0.25.
    EXPECT_TRUE(seen.contains(QStringLiteral("double 0.25"))) << seen.toStdString();
}
#endif

} // namespace
