// The sample record's scrambling, and its storage in the settings file.
#include "core/apperror.h"
#include "core/settings.h"
#include "support/testfiles.h"
#include "ui/scramble.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orbivane {
namespace {

const QByteArray kKey = kSampleRecordKey;

QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray out;
    for (int code : codes)
        out.append(char(code));
    return out;
}

QByteArray everyCode()
{
    QByteArray out;
    for (int code = 1; code <= 255; ++code)
        out.append(char(code));
    return out;
}

TEST(Scramble, EveryCodeComesBackAtEveryKeyPosition)
{
    // 255 codes against an 8-letter key: each code meets several key letters; run
    // it from each starting offset so every code meets every key letter.
    for (int offset = 0; offset < kKey.size(); ++offset) {
        const QByteArray text = QByteArray(offset, 'x') + everyCode();
        const QByteArray scrambled = ScrambleText(text, kKey);
        ASSERT_EQ(scrambled.size(), text.size());
        EXPECT_FALSE(scrambled.contains('\0'));
        EXPECT_EQ(UnscrambleText(scrambled, kKey), text) << "offset " << offset;
    }
}

TEST(Scramble, WrapsAt255NotAt256)
{
    struct Case
    {
        int text;
        int key;
        int scrambled;
    };
    const Case cases[] = {
        {200, 100, 45}, // 300 - 255
        {155, 100, 255}, // exactly 255 stays
        {156, 100, 1}, // the smallest wrapped result
        {1, 100, 101},
    };
    for (const Case &c : cases) {
        const QByteArray key = bytes({c.key});
        EXPECT_EQ(ScrambleText(bytes({c.text}), key), bytes({c.scrambled})) << c.text;
        EXPECT_EQ(UnscrambleText(bytes({c.scrambled}), key), bytes({c.text})) << c.text;
    }
}

TEST(Scramble, KeyIsUsedCyclically)
{
    const QByteArray scrambled = ScrambleText(QByteArray(17, 'A'), kKey);
    // "A" is 65; "t" is 116, "a" 97: position 9 and 17 meet "t" again.
    EXPECT_EQ(scrambled[0], char(65 + 't'));
    EXPECT_EQ(scrambled[1], char(65 + 'a'));
    EXPECT_EQ(scrambled[8], scrambled[0]);
    EXPECT_EQ(scrambled[16], scrambled[0]);
    EXPECT_EQ(scrambled[9], scrambled[1]);
}

TEST(Scramble, EmptyTextGivesEmptyText)
{
    EXPECT_EQ(ScrambleText({}, kKey), QByteArray());
    EXPECT_EQ(UnscrambleText({}, kKey), QByteArray());
}

TEST(Scramble, TextBeyond32767BytesIsAnOverflow)
{
    const QByteArray longest(int(kScrambleMaxLength), 'a');
    EXPECT_EQ(UnscrambleText(ScrambleText(longest, kKey), kKey), longest);

    const QByteArray tooLong(int(kScrambleMaxLength) + 1, 'a');
    for (auto direction : {&ScrambleText, &UnscrambleText}) {
        try {
            direction(tooLong, kKey);
            FAIL() << "no overflow";
        } catch (const AppError &error) {
            EXPECT_EQ(error.number(), ErrorNumber::Overflow);
            EXPECT_EQ(error.description(), QStringLiteral("Overflow"));
        }
    }
}

TEST(Scramble, EmptyKeyIsAnErrorNotACrash)
{
    EXPECT_THROW(ScrambleText("abc", {}), AppError);
    EXPECT_EQ(ScrambleText({}, {}), QByteArray());
}

TEST(Scramble, LetsWindowEventsRunWhileItWorks)
{
    // An event posted before a long scramble is delivered during it, not after.
    struct Probe : QObject
    {
        bool delivered = false;
        bool event(QEvent *e) override
        {
            if (e->type() == QEvent::User) {
                delivered = true;
                return true;
            }
            return QObject::event(e);
        }
    } probe;
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    ScrambleText("a", kKey);
    EXPECT_TRUE(probe.delivered);
}

// The stored form must carry every scrambled byte through the INI file exactly:
// control bytes, "=", ";", quotes, backslashes, bytes that are not valid UTF-8.
TEST(ScrambledSetting, EveryByteSurvivesTheSettingsFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(orbivane::testing::settingsFileName());
    const QByteArray samples[] = {
        everyCode(),
        bytes({0xC3}), // a lone UTF-8 lead byte
        bytes({0xFF, 0xFE, 0x80}), // never UTF-8 at all
        QByteArray(" leading and trailing "), // spaces INI readers like to trim
        QByteArray("a=b;c\"d\\e,f#g[h]"), // INI syntax characters
        bytes({13, 10, 9, 1}), // line breaks and controls
        ScrambleText("/opt/orbivane/Samples/a.pdf|/opt/orbivane/Samples/b.pdf", kKey),
    };
    for (const QByteArray &value : samples) {
        SettingsStore(file).WriteSetting(SettingKey::SampleRecord, ScrambledBytesToText(value));
        const QString read = SettingsStore(file).ReadSetting(SettingKey::SampleRecord);
        EXPECT_EQ(TextToScrambledBytes(read), value) << value.toHex().constData();
    }
}

TEST(ScrambledSetting, HandEditedCharactersBeyondOneByteBecomeQuestionMarks)
{
    EXPECT_EQ(TextToScrambledBytes(QStringLiteral("a\u20ACb")), QByteArray("a?b"));
}

} // namespace
} // namespace orbivane
