// The dry run asked of the console tool: started directly with the row's rule, its
// answer or its reason passed on, a question no longer wanted never answering. A
// small script stands in for the tool and records the arguments it was given.
#include "preview/dryrunquery.h"

#include "realtool.h"
#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace orbivane {
namespace {

using testing::readBytes;
using testing::writeBytes;

class DryRun : public ::testing::Test
{
protected:
    // A tool that records its arguments, one a line, then runs body.
    QString fakeTool(const QByteArray &body)
    {
        QString path = m_dir.filePath(QStringLiteral("tool"));
        writeBytes(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                             + recordFile().toUtf8() + "'\n" + body + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString recordFile() const { return m_dir.filePath(QStringLiteral("arguments")); }
    QStringList recordedArguments() const
    {
        return QString::fromUtf8(readBytes(recordFile())).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dir;
};

TEST_F(DryRun, AsksTheToolWithTheRuleAndReadsItsAnswer)
{
    DryRunQuery query(
        fakeTool("echo '{\"dryRun\":true,\"pages\":[{\"page\":1,\"turn\":90,\"judged\":true}]}'"));
    QSignalSpy answered(&query, &DryRunQuery::answered);
    const QString file = QStringLiteral("/in/it's \"a\" $HOME.pdf");
    query.start(file, QStringLiteral("odd:90,even:-90"));
    ASSERT_TRUE(answered.wait(10000));
    EXPECT_EQ(answered.at(0).at(0).value<DryRunResult>().pages,
              (std::vector<PageTurn>{{1, 90, true}}));
    const QStringList arguments = recordedArguments();
    ASSERT_EQ(arguments.size(), 8);
    // Every piece arrives as it was given: no shell read the name.
    EXPECT_EQ(arguments.mid(0, 4), (QStringList{"-f", file, "-r", "odd:90,even:-90"}));
    EXPECT_EQ(arguments.mid(6), (QStringList{"--dry-run", "rotate"}));
    // Told to write, if at all, only into an empty folder of the query's own, gone now.
    EXPECT_EQ(arguments.at(4), "-o");
    EXPECT_NE(QDir::cleanPath(arguments.at(5)), QDir::cleanPath(QStringLiteral("/in")));
    EXPECT_FALSE(QFileInfo::exists(arguments.at(5)));
    EXPECT_FALSE(query.running());
}

struct Failure
{
    const char *body;
    const char *why;
};

class DryRunFails
    : public DryRun
    , public ::testing::WithParamInterface<Failure>
{
};

TEST_P(DryRunFails, SaysWhy)
{
    DryRunQuery query(fakeTool(GetParam().body));
    QSignalSpy answered(&query, &DryRunQuery::answered);
    QSignalSpy failed(&query, &DryRunQuery::failed);
    query.start(QStringLiteral("/in/a.pdf"), QStringLiteral("all:upright"));
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_EQ(failed.at(0).at(0).toString().toStdString(), GetParam().why);
    EXPECT_TRUE(answered.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Tools, DryRunFails,
    ::testing::Values(
        // The tool's own one-line reason.
        Failure{"echo 'orbivane-rotate: /in/a.pdf: the file needs a password' >&2; exit 2",
                "orbivane-rotate: /in/a.pdf: the file needs a password"},
        // A tool that does not know --dry-run refuses it and writes nothing.
        Failure{"echo \"orbivane-rotate: unexpected argument '--dry-run'\" >&2; exit 2",
                "orbivane-rotate: unexpected argument '--dry-run'"},
        Failure{"exit 2", "the console tool ended with exit code 2"},
        Failure{"echo 'rotated'", "the tool printed no result line"},
        Failure{"echo '{\"orbivane\":1,\"turned\":1}'", "the tool's result is not a dry run's"},
        Failure{"kill -9 $$", "the console tool ended unexpectedly"}));

TEST_F(DryRun, AMissingToolSaysSo)
{
    DryRunQuery query(m_dir.filePath(QStringLiteral("no-such-tool")));
    QSignalSpy failed(&query, &DryRunQuery::failed);
    query.start(QStringLiteral("/in/a.pdf"), QStringLiteral("all:90"));
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_EQ(failed.at(0).at(0).toString(), "the console tool could not be started");
}

TEST_F(DryRun, AQuestionNoLongerWantedNeverAnswers)
{
    // The first question's tool takes long; the second one's answer is the only one.
    DryRunQuery query(
        fakeTool("case \"$4\" in all:upright) exec sleep 30 ;; esac\n"
                 "echo '{\"dryRun\":true,\"pages\":[{\"page\":1,\"turn\":180,\"judged\":true}]}'"));
    QSignalSpy answered(&query, &DryRunQuery::answered);
    QSignalSpy failed(&query, &DryRunQuery::failed);
    query.start(QStringLiteral("/in/a.pdf"), QStringLiteral("all:upright"));
    QTest::qWait(200);
    query.start(QStringLiteral("/in/a.pdf"), QStringLiteral("all:180"));
    ASSERT_TRUE(answered.wait(10000));
    QTest::qWait(200);
    ASSERT_EQ(answered.size(), 1);
    EXPECT_EQ(answered.at(0).at(0).value<DryRunResult>().pages.at(0).turn, 180);
    EXPECT_TRUE(failed.isEmpty());

    query.start(QStringLiteral("/in/a.pdf"), QStringLiteral("all:upright"));
    query.cancel();
    QTest::qWait(200);
    EXPECT_EQ(answered.size(), 1);
    EXPECT_TRUE(failed.isEmpty());
}

TEST_F(DryRun, TheRealToolSaysWhatTheRunWouldDoAndWritesNothing)
{
    const QString tool = testing::realToolWithDryRun();
    if (tool.isEmpty())
        GTEST_SKIP() << "this build's console tool has no --dry-run";
    // 16 pages with odd /Rotate values of their own (-90, 540, 990 ...).
    const QString file = m_dir.filePath(QStringLiteral("odd rotations.pdf"));
    ASSERT_TRUE(QFile::copy(testing::corpusFile(QStringLiteral("fxo-red-rotate.pdf")), file));
    const QByteArray before = readBytes(file);

    DryRunQuery query(tool);
    QSignalSpy answered(&query, &DryRunQuery::answered);
    QSignalSpy failed(&query, &DryRunQuery::failed);
    query.start(file, QStringLiteral("odd:90,even:-90"));
    ASSERT_TRUE(answered.wait(30000))
        << (failed.isEmpty() ? std::string() : failed.at(0).at(0).toString().toStdString());
    const std::vector<PageTurn> pages = answered.at(0).at(0).value<DryRunResult>().pages;
    ASSERT_EQ(pages.size(), 16u);
    for (const PageTurn &page : pages)
        EXPECT_EQ(page.turn, page.page % 2 ? 90 : 270) << page.page;
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"odd rotations.pdf"}));
}

} // namespace
} // namespace orbivane
