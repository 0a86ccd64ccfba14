// A row's own choices: the rule the tool gets for them, what the list shows, and that a
// rule can only ever be made of the rule language's characters.
#include "job/rowchoice.h"

#include <gtest/gtest.h>

using namespace orbivane;

namespace {

TEST(RowChoice, MakesTheToolsRuleFromPagesAndAngle)
{
    const struct
    {
        const char *pages, *angle, *window, *rule;
    } cases[] = {
        // No choice: exactly the line of every run before.
        {"", "", "90", "all:90"},
        {"", "", "-270", "all:-270"},
        {"", "", "upright", "all:upright"},
        // An angle alone, pages alone, both.
        {"", "-90", "90", "all:-90"},
        {"odd", "", "-180", "odd:-180"},
        {"even", "upright", "90", "even:upright"},
        {"1-3,7,10-", "180", "90", "1-3:180,7:180,10-:180"},
        // Selections with an angle of their own keep it; the others take the row's.
        {"odd:90,even:-90", "", "180", "odd:90,even:-90"},
        {"1-,2:0", "-90", "90", "1-:-90,2:0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rule);
        const RowChoice choice{QString::fromUtf8(c.pages), QString::fromUtf8(c.angle)};
        EXPECT_EQ(RotationRule(choice, QString::fromUtf8(c.window)), QString::fromUtf8(c.rule));
    }
}

TEST(RowChoice, RefusesPagesTextsTheToolWouldRefuse)
{
    const struct
    {
        const char *pages;
        const char *says; // part of the reason; nullptr: usable
    } cases[] = {
        {"1-3,7,10-", nullptr},
        {"odd:90,even:-90", nullptr},
        {"all", nullptr},
        {"", "name the pages"},
        {"0", "pages count from 1"},
        {"5-2", "runs backwards"},
        {"1,,3", "an empty rule"},
        {"odd:45", "no angle of 0, 90, 180 or 270"},
        {"first", "does not name pages"},
        // Anything that could mean something to a command line is no rule at all.
        {"1\" & rm -rf ~ & \"", "use only page numbers"},
        {"1;2", "use only page numbers"},
        {"1%PATH%", "use only page numbers"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pages);
        const auto problem = PagesTextProblem(QString::fromUtf8(c.pages));
        if (!c.says) {
            EXPECT_FALSE(problem.has_value()) << problem->toStdString();
            continue;
        }
        ASSERT_TRUE(problem.has_value());
        EXPECT_TRUE(problem->contains(QString::fromUtf8(c.says))) << problem->toStdString();

        // A damaged choice reaching the run is refused there too, never passed on. (No
        // pages text at all is no choice: every page, as ever.)
        if (!*c.pages)
            continue;
        QString why;
        EXPECT_FALSE(RotationRule({QString::fromUtf8(c.pages), {}}, "90", &why).has_value());
        EXPECT_TRUE(why.startsWith("its pages to rotate cannot be used")) << why.toStdString();
    }
    EXPECT_EQ(NormalizedPagesText(" 1 - 3, ODD : 90 "), "1-3,odd:90");
}

TEST(RowChoice, ComplaintsQuoteTheSelectionAsTyped)
{
    const struct
    {
        const char *typed, *says;
    } cases[] = {
        {"2-x", "'2-x' does not name pages"},
        {"1, 2 - X ,3", "'2 - X' does not name pages"},
        {"odd:45", "'odd:45' has no angle of 0, 90, 180 or 270"},
        {"0", "'0': pages count from 1"},
        {"1,5-2", "'5-2' runs backwards"},
    };
    for (const auto &c : cases) {
        const auto problem = PagesTextProblem(QString::fromUtf8(c.typed));
        ASSERT_TRUE(problem.has_value()) << c.typed;
        EXPECT_TRUE(problem->startsWith(QString::fromUtf8(c.says))) << problem->toStdString();
    }
    // The run, which has only the row's kept text, quotes that.
    QString why;
    EXPECT_FALSE(RotationRule({"2-x", {}}, "90", &why).has_value());
    EXPECT_TRUE(why.contains("('2-x' does not name pages")) << why.toStdString();
}

TEST(RowChoice, GivenThePageCountRefusesPagesTheFileDoesNotHave)
{
    const struct
    {
        const char *pages;
        std::optional<int> count;
        const char *says; // nullptr: usable
    } cases[] = {
        {"1-3,7,10-", 10, nullptr},
        {"10-", 10, nullptr},
        {"odd:90,even:-90", 1, nullptr},
        {"10-", 9, "page 10 is beyond the last page, 9"},
        {"12", 10, "page 12 is beyond the last page, 10"},
        {"1-3,7-12", 10, "page 12 is beyond the last page, 10"},
        {"even", 1, "names no page of this file, which has 1 page"},
        {"2-x", 10, "'2-x' does not name pages"},
        // Not known (a file that cannot be read): the tool judges, as ever.
        {"12", std::nullopt, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pages);
        const auto problem = PagesTextProblem(QString::fromUtf8(c.pages), c.count);
        if (!c.says) {
            EXPECT_FALSE(problem.has_value()) << problem->toStdString();
            continue;
        }
        ASSERT_TRUE(problem.has_value());
        EXPECT_TRUE(problem->startsWith(QString::fromUtf8(c.says))) << problem->toStdString();
    }
}

TEST(RowChoice, ShowsItselfInTheNarrowColumnAndSpellsItselfOutInTheTip)
{
    const struct
    {
        const char *pages, *angle, *column, *tip;
    } cases[] = {
        {"", "", "", ""},
        {"odd", "", "odd", "Pages to rotate: odd\nAngle: as chosen below"},
        {"1-3", "-90", "1-3 \u21ba", "Pages to rotate: 1-3\nAngle: 90\u00b0 counterclockwise"},
        {"", "90", "\u21bb", "Pages to rotate: all\nAngle: 90\u00b0 clockwise"},
        {"even", "180", "even 180\u00b0", "Pages to rotate: even\nAngle: 180\u00b0"},
        {"", "upright", "\u2191", "Pages to rotate: all\nAngle: upright (automatic)"},
        {"odd:90,even:-90", "", "odd\u21bb,even\u21ba",
         "Pages to rotate: odd:90,even:-90\nAngle: as chosen below"},
    };
    for (const auto &c : cases) {
        const RowChoice choice{QString::fromUtf8(c.pages), QString::fromUtf8(c.angle)};
        EXPECT_EQ(ChoiceColumnText(choice), QString::fromUtf8(c.column));
        EXPECT_EQ(ChoiceToolTip(choice), QString::fromUtf8(c.tip));
    }
}

} // namespace
