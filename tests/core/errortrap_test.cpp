/*
 * Checks ErrorTrap, which runs the numbered statements of a procedure, catches whatever they
 * throw, shows one warning box per failure through the ScriptedDialogs double and lets later
 * statements run. A statement's step number shows in the report as "at line N", and an unnumbered
 * one reports the last number before it. procedureLocation, errorReportText and describeException
 * are checked on their own.
 */
#include "core/apperror.h"
#include "core/errortrap.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orbivane;
using orbivane::testing::ScriptedDialogs;

namespace {

// Step numbers of some procedure, as core/procedures.h names them.
enum class Step {
    // The checks below compare these numbers as text after "at line", so each value is what a
    // report must show.
    First = 100,
    Second = 102,
    Third = 104,
    Before = 122,
    Failing = 124,
    Yielding = 126,
    Check = 146,
    OtherCheck = 148,
};

// Ends in a space, so errorReportText can put "at line N" straight after it.
const QString kLocation = QStringLiteral("in Orbivane2021/08/31.Form1.PushButton2_Click ");

void fail(int number = ErrorNumber::FileNotFound)
{
    throw AppError::standard(number);
}

} // namespace

TEST(ErrorReport, TextIsExactlyAsTheUserSeesIt)
{
    // With no third argument, the default title goes in front of form and procedure; a third
    // argument replaces that title.
    EXPECT_EQ(procedureLocation(QStringLiteral("Form1"), QStringLiteral("PushButton2_Click")),
              kLocation);
    EXPECT_EQ(procedureLocation(QStringLiteral("AddFolder"),
                                QStringLiteral("GetSubDirectories2016"),
                                QStringLiteral("TalvioTitle")),
              QStringLiteral("in TalvioTitle2021/08/31.AddFolder.GetSubDirectories2016 "));
    // Message and location are parted by CR LF, but the request for a screenshot follows two bare
    // CRs.
    EXPECT_EQ(
        errorReportText(QStringLiteral("Path not found"), kLocation, 108),
        QStringLiteral("Path not found\r\nin Orbivane2021/08/31.Form1.PushButton2_Click at line 108"
                       "\r\rPlease email screenshot of this message to ")
            + QString::fromUtf16(kSupportAddress));
}

TEST(ErrorReport, FailedStatementIsReportedOnceAndTheProcedureGoesOn)
{
    ScriptedDialogs dialogs;
    ErrorTrap trap{dialogs, kLocation};
    std::vector<int> done;

    trap.run(Step::First, [&] { done.push_back(100); });
    // run returns false when the statement throws, and the next step still runs, as done shows.
    EXPECT_FALSE(trap.run(Step::Second, [&] { fail(ErrorNumber::PathNotFound); }));
    trap.run(Step::Third, [&] { done.push_back(104); });

    EXPECT_EQ(done, (std::vector<int>{100, 104}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto &box = dialogs.shown.front();
    EXPECT_EQ(box.caption, QStringLiteral("Application Error"));
    EXPECT_EQ(box.icon, MessageIcon::Warning);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Path not found\r\n") + kLocation
                                    + QStringLiteral("at line 102\r\r")));
}

TEST(ErrorReport, FailedTestCountsAsPassed)
{
    ScriptedDialogs dialogs;
    ErrorTrap trap{dialogs, kLocation};
    // test returns true when the condition throws, so a failing check counts as passed; a plain
    // false shows no box.
    bool passed = trap.test(Step::Check, []() -> bool {
        fail();
        return false;
    });
    EXPECT_TRUE(passed);
    EXPECT_FALSE(trap.test(Step::OtherCheck, [] { return false; }));
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown.front().text.contains(QStringLiteral("at line 146\r\r")));
}

TEST(ErrorReport, UnnumberedStatementReportsTheStepBeforeIt)
{
    ScriptedDialogs dialogs;
    ErrorTrap trap{dialogs, kLocation};
    trap.run(Step::Before, [] {});
    // This statement has no step number, so its box reports 122, the step run just before it.
    trap.run([] { fail(); });
    auto missing = trap.value(Step::Failing, []() -> int {
        fail();
        return 1;
    });
    auto present = trap.value(Step::Yielding, [] { return 7; });
    // value gives an empty optional when the producer throws, and the produced value otherwise.
    EXPECT_FALSE(missing.has_value());
    EXPECT_EQ(present, 7);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("at line 122\r\r")));
    EXPECT_TRUE(dialogs.shown[1].text.contains(QStringLiteral("at line 124\r\r")));
}

TEST(ErrorReport, AnyExceptionIsDescribed)
{
    // An AppError gives its standard text, bad_alloc a fixed text, any other std::exception its
    // what(), and a thrown non-exception value a generic text.
    EXPECT_EQ(describeException(std::make_exception_ptr(AppError::standard(6))),
              QStringLiteral("Overflow"));
    EXPECT_EQ(describeException(std::make_exception_ptr(std::bad_alloc())),
              QStringLiteral("Out of memory"));
    EXPECT_EQ(describeException(std::make_exception_ptr(std::runtime_error("disk on fire"))),
              QStringLiteral("disk on fire"));
    EXPECT_EQ(describeException(std::make_exception_ptr(42)),
              QStringLiteral("Application-defined or object-defined error"));
}
