/*
 * Tests how SplitCommandLine splits one batch line into arguments, and that QuotedArgument output
 * splits back into the same text. The first test pairs each line with the argument list it should
 * give: double quotes open and close stretches, two quotes inside a stretch give one literal
 * quote, backslashes and the characters $, `, ; and % stay plain, and one trailing line end is
 * dropped. The second test expects no value for a line that cannot be a single command. The third
 * test quotes awkward names and checks that each comes back unchanged.
 */
#include "job/commandline.h"

#include <gtest/gtest.h>

using namespace orbivane;

namespace {
// Lets each case list its expected arguments as a brace list of C strings, each read up to its
// first NUL.
QList<QByteArray> args(std::initializer_list<const char *> items)
{
    QList<QByteArray> list;
    for (const char *item : items)
        list.append(QByteArray(item));
    return list;
}
} // namespace

TEST(BatchLine, SplitsByTheDoubleQuoteRule)
{
    const struct
    {
        QByteArray line;
        QList<QByteArray> arguments;
    } cases[] = {
        {"\"/tmp/java/run-console.bat\" -f \"/Docs/Scan 1.pdf\" -r \"all:-90\" -o \"/Out\" rotate",
         args({"/tmp/java/run-console.bat", "-f", "/Docs/Scan 1.pdf", "-r", "all:-90", "-o", "/Out",
               "rotate"})},
        {"  a\t b  ", args({"a", "b"})},
        {"a\"b c\"d", args({"ab cd"})}, // touching stretches join
        {"x \"\" y", args({"x", "", "y"})}, // an empty argument
        {"\"say \"\"hi\"\"\"", args({"say \"hi\""})}, // a doubled quote is one quote
        {"\"a\\\\b\\\"", args({"a\\\\b\\"})}, // backslashes are plain characters
        {"\"line\nbreak\" next", args({"line\nbreak", "next"})},
        {"$HOME `id` ;x %TEMP% *", args({"$HOME", "`id`", ";x", "%TEMP%", "*"})},
        {"tool -x\r\n", args({"tool", "-x"})}, // the editor's line end
        {"tool\n", args({"tool"})},
        {"", {}},
        {"   ", {}},
    };
    // The test stops at the first line that fails to split, because dereferencing an empty
    // optional would be undefined.
    for (const auto &c : cases) {
        const auto split = SplitCommandLine(c.line);
        ASSERT_TRUE(split.has_value()) << c.line.toStdString();
        EXPECT_EQ(*split, c.arguments) << c.line.toStdString();
    }
}

TEST(BatchLine, RefusesWhatCannotBeOneCommand)
{
    // The explicit length 8 keeps the NUL and "byte" in the line; built from the pointer alone, it
    // would end at "nul".
    for (const QByteArray &line :
         {QByteArray("\"unbalanced"), QByteArray("a \"b\"\" c"), QByteArray("first\nsecond"),
          QByteArray("a\r\nb\r\n"), QByteArray("nul\0byte", 8)})
        EXPECT_FALSE(SplitCommandLine(line).has_value()) << line.toStdString();
}

TEST(BatchLine, QuotedArgumentsComeBackIntact)
{
    // QString() checks that an empty name comes back as an empty argument rather than vanishing.
    const QString names[] = {
        QStringLiteral("/in/plain.pdf"),   QStringLiteral("/in/with space.pdf"),
        QStringLiteral("/in/a\"b.pdf"),    QStringLiteral("/in/a\"b\"c.pdf"),
        QStringLiteral("/in/end\""),       QStringLiteral("\""),
        QStringLiteral("/in/new\nline"),   QStringLiteral("/in/Ünïcødé жизнь.pdf"),
        QStringLiteral("/in/back\\slash"), QString(),
    };
    for (const QString &name : names) {
        const QString line = QStringLiteral("tool ") + QuotedArgument(name) + QStringLiteral(" x");
        const auto split = SplitCommandLine(line.toUtf8());
        ASSERT_TRUE(split.has_value()) << line.toStdString();
        // The comparison is on UTF-8 bytes, so the non-ASCII name must survive encoding on both
        // sides.
        EXPECT_EQ(*split, (QList<QByteArray>{"tool", name.toUtf8(), "x"})) << line.toStdString();
    }
}
