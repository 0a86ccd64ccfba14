/*
 * Checks PickFolder against ScriptedDialogs, which hands out queued folder answers and records
 * each dialog shown. The first test confirms that one folder browser is opened with the prompt and
 * the initial folder, and that its answer comes back unchanged. The second feeds raw answers one
 * at a time. The root keeps its lone separator, and other folders lose their trailing separators.
 * A cancel or a relative path gives an empty string, and a path stops at an embedded NUL.
 */
#include "filelist/folderpicker.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

using namespace orbivane;
using orbivane::testing::ScriptedDialogs;
using orbivane::testing::ShownDialog;

#ifndef Q_OS_WIN // POSIX only
TEST(PickFolder, OpensTheBrowserAtTheInitialFolderWithThePrompt)
{
    ScriptedDialogs dialogs;
    dialogs.folderAnswers.push_back(QStringLiteral("/data/In"));
    EXPECT_EQ(
        PickFolder(dialogs, QStringLiteral("Please select folder:"), QStringLiteral("/data/Old")),
        QStringLiteral("/data/In"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.last().kind, ShownDialog::Kind::BrowseForFolder);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Please select folder:"));
    EXPECT_EQ(dialogs.last().defaultText, QStringLiteral("/data/Old"));
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST(PickFolder, ReturnsTheRootWithItsSeparatorAndOtherFoldersWithout)
{
    // Repeated separators collapse, so "//" becomes "/", but "//server/share/" keeps its leading
    // pair and loses only the trailing one.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/"), QStringLiteral("/")},
        {QStringLiteral("//"), QStringLiteral("/")},
        {QStringLiteral("/data/Out/"), QStringLiteral("/data/Out")},
        {QStringLiteral("/data/Out//"), QStringLiteral("/data/Out")},
        {QStringLiteral("/data/with space/"), QStringLiteral("/data/with space")},
        {QStringLiteral("//server/share/"), QStringLiteral("//server/share")},
        {QString(), QString()}, // cancelled
        {QStringLiteral("relative/folder"), QString()}, // no folder of the file system
        {QStringLiteral("/data/Out") + QChar(u'\0') + QStringLiteral("junk"),
         QStringLiteral("/data/Out")}, // a path ends at its NUL
    };
    for (const auto &[answer, expected] : cases) {
        ScriptedDialogs dialogs;
        dialogs.folderAnswers.push_back(answer);
        EXPECT_EQ(PickFolder(dialogs, QStringLiteral("Please select folder:"), QString()), expected)
            << answer.toStdString();
    }
}
#endif
