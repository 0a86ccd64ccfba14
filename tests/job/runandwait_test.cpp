#include "job/runandwait.h"
#include "jobfixtures.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// A batch file holding line, in a temporary folder.
class BatchFolder
{
public:
    QString batch(const QByteArray &line, const QString &name = QStringLiteral("executor.bat"))
    {
        QString path = m_dir.path() + u'/' + name;
        writeBytes(path, line);
        return path;
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace

#ifndef Q_OS_WIN // POSIX only
TEST(RunAndWait, ReturnsTheExitCodeOfTheProcess)
{
    BatchFolder folder;
    const struct
    {
        const char *line;
        qint32 result;
    } cases[] = {
        {"/bin/true", 0},
        {"/bin/sh -c \"exit 2\"", 2},
        {"/bin/sh -c \"sleep 0.3; exit 3\"", 3},
        // 259 once meant "still running"; the wait ends on the process, never on the
        // code. POSIX keeps only the low byte of an exit status: 259 arrives as 3.
        {"/bin/sh -c \"exit 259\"", 3},
        // Ended by a signal: 128 + the signal number, as shells report it.
        {"/bin/sh -c \"kill -KILL $$\"", 128 + 9},
        {"/bin/sh -c \"kill -TERM $$\"", 128 + 15},
    };
    for (const auto &c : cases) {
        qint32 show = 0;
        EXPECT_EQ(RunAndWait(folder.batch(c.line), show, folder.path()), c.result) << c.line;
    }
}
#endif

#ifndef Q_OS_WIN // POSIX only
// A stop ends the process and what it started, at once, however long they would run.
TEST(RunAndWait, AStopEndsTheProcessAndItsChildren)
{
    BatchFolder folder;
    const QString child = folder.path() + "/child.pid";
    const QString script = folder.batch("#!/bin/sh\nsleep 60 & echo $! > child.pid\nwait\n",
                                        "long.sh");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    int asked = 0;
    qint32 show = 0;
    const qint32 result = RunAndWait(script, show, folder.path(), {}, [&] {
        ++asked;
        return QFileInfo::exists(child) && readBytes(child).endsWith('\n');
    });
    EXPECT_EQ(result, 128 + 9);
    EXPECT_GT(asked, 0);
    // The child was signalled with its group: gone, or a zombie awaiting its reaper.
    const QString stat = "/proc/" + QString::fromLatin1(readBytes(child).trimmed()) + "/stat";
    bool ended = false;
    for (int look = 0; look < 500 && !ended; ++look) {
        QFile file(stat);
        ended = !file.open(QIODevice::ReadOnly) || file.readAll().contains(") Z ");
        if (!ended)
            QThread::msleep(10);
    }
    EXPECT_TRUE(ended) << "the child still runs";
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST(RunAndWait, FailedLaunchesGiveTheirResultAtOnce)
{
    BatchFolder folder;
    writeBytes(folder.path() + "/tool", "#!/bin/sh\n"); // not executable
    const struct
    {
        QString command;
        qint32 result;
    } cases[] = {
        {folder.path() + "/missing.bat", -2147221451}, // 53
        {folder.batch("\"" + QFile::encodeName(folder.path()) + "/tool\"", "a.bat"),
         -2147221429}, // 75
        {folder.path() + "/nowhere/x.bat", 76 - 2147221504},
        // A bad-format number (-2147220445) plus the base does not fit in 32 bits; the
        // number itself is given, so a failed launch never reads as exit code 0.
        {folder.batch("\"unbalanced", "b.bat"), -2147220445},
        {folder.path(), -2147220425}, // a folder: no application
    };
    for (const auto &c : cases) {
        qint32 show = 0;
        EXPECT_EQ(RunAndWait(c.command, show, folder.path()), c.result) << c.command.toStdString();
    }
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST(RunAndWait, ShowCommandOutsideZeroToSixBecomesSix)
{
    BatchFolder folder;
    const QString batch = folder.batch("/bin/true");
    for (const auto &[asked, kept] : {std::pair{-1, 6}, {7, 6}, {0, 0}, {3, 3}, {6, 6}}) {
        qint32 show = asked;
        EXPECT_EQ(RunAndWait(batch, show, folder.path()), 0);
        EXPECT_EQ(show, kept) << asked;
    }
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST(RunAndWait, WindowEventsRunWhileItWaits)
{
    BatchFolder folder;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    qint32 show = 0;
    EXPECT_EQ(RunAndWait(folder.batch("/bin/sleep 0.4"), show, folder.path()), 0);
    EXPECT_GT(ticks, 0);
}
#endif
