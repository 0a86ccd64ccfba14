// The job options panel as a user drives it: the signed angle through direction and
// angle clicks, the keys stored at each choice, the folder box and its browse
// button, and the start-up restoration from good, missing and damaged settings.
#include "formfixture.h"

#include "support/testfiles.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>

using namespace orbivane;
using namespace orbivane::testing;
using orbivane::testing::writeBytes;

namespace {

// Finds options by `objectName` and clicks them like a user, so the form's click handlers run.
// `selected` returns the name of a frame's checked option, or "none".
class JobOptionsPanel : public FormTest
{
protected:
    QRadioButton *option(const QString &name) { return form().findChild<QRadioButton *>(name); }
    void click(const QString &name) { QTest::mouseClick(option(name), Qt::LeftButton); }
    QString selected(QGroupBox *frame)
    {
        // Only the frame's own options are counted, so checked options in nested frames are not.
        for (QRadioButton *button : frame->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
            if (button->isChecked())
                return button->objectName();
        return QStringLiteral("none");
    }
};

// One click and what the panel holds afterwards.
struct Step
{
    // The option to click, then the values expected afterwards. "<absent>" is what `stored`
    // returns for a key that has not been written.
    const char *click;
    const char *signedDegrees;
    const char *direction; // stored "Direction"
    const char *rotationDegrees; // stored "Rotation Degrees"
};

struct ClickSequence
{
    // Makes gtest print the sequence's name instead of its raw bytes.
    friend void PrintTo(const ClickSequence &c, std::ostream *out) { *out << c.name; }
    const char *name;
    std::vector<Step> steps;
};

class SignedAngle
    : public JobOptionsPanel
    , public ::testing::WithParamInterface<ClickSequence>
{
};

} // namespace

// After each click, the signed angle and its stored copy must agree. The angle frame is greyed
// exactly while Upright is checked, and Upright counts as chosen exactly when the stored direction
// is 3.
TEST_P(SignedAngle, FollowsEveryDirectionAndAngleClick)
{
    for (const Step &step : GetParam().steps) {
        SCOPED_TRACE(step.click);
        click(QString::fromUtf8(step.click));
        EXPECT_EQ(form().signedDegrees(), QString::fromUtf8(step.signedDegrees));
        EXPECT_EQ(stored(SettingKey::SignedAngle), QString::fromUtf8(step.signedDegrees));
        EXPECT_EQ(stored(SettingKey::Direction), QString::fromUtf8(step.direction));
        EXPECT_EQ(stored(SettingKey::AngleOption), QString::fromUtf8(step.rotationDegrees));
        EXPECT_EQ(form().angleFrame()->isEnabled(), !form().uprightOption()->isChecked());
        EXPECT_EQ(form().uprightChosen(), QLatin1String(step.direction) == QLatin1String("3"));
    }
}

// Direction buttons store 1, 2 and 3, and angle buttons store 4, 3 and 5 (for 90, 180 and 270).
// Counterclockwise negates the angle, and before any angle click the angle is 0, giving "-0".
// Upright keeps the last signed angle. A click on a greyed angle does nothing.
INSTANTIATE_TEST_SUITE_P(
    Clicks, SignedAngle,
    ::testing::Values(
        ClickSequence{"AngleThenBothDirections",
                      {{"Option5", "270", "<absent>", "5"},
                       {"Option2", "-270", "2", "5"},
                       {"Option2", "-270", "2", "5"}, // the same direction again: no change
                       {"Option1", "270", "1", "5"}}},
        ClickSequence{"AngleWhileCounterclockwise",
                      {{"Option2", "-0", "2", "<absent>"},
                       {"Option3", "-180", "2", "3"},
                       {"Option4", "-90", "2", "4"},
                       {"Option5", "-270", "2", "5"}}},
        ClickSequence{"UprightLeavesTheAngleForTheNextDirection",
                      {{"Option5", "270", "<absent>", "5"},
                       {"Option8", "270", "3", "5"},
                       {"Option3", "270", "3", "5"}, // the angle does not apply: greyed
                       {"Option2", "-270", "2", "5"},
                       {"Option8", "-270", "3", "5"},
                       {"Option1", "270", "1", "5"}}},
        ClickSequence{"DirectionBeforeAnyAngle",
                      {{"Option2", "-0", "2", "<absent>"}, {"Option1", "0", "1", "<absent>"}}}),
    [](const ::testing::TestParamInfo<ClickSequence> &info) { return info.param.name; });

// Choosing the original file's folder greys the folder frame and both of its controls, and stores
// the two options as opposite truth words. Going back re-enables them, with the typed text intact.
TEST_F(JobOptionsPanel, SaveOptionGreysTheFolderBoxAndStoresThePair)
{
    form().folderBox()->setText(QStringLiteral("/out/"));
    click(QStringLiteral("Option7"));
    EXPECT_FALSE(form().folderFrame()->isEnabled());
    EXPECT_FALSE(form().folderBox()->isEnabled());
    EXPECT_FALSE(form().pickFolderButton()->isEnabled());
    EXPECT_EQ(stored(SettingKey::SaveToChosenFolder), QLatin1String("False"));
    EXPECT_EQ(stored(SettingKey::SaveBesideOriginal), QLatin1String("True"));

    click(QStringLiteral("Option6"));
    EXPECT_TRUE(form().folderBox()->isEnabled());
    EXPECT_TRUE(form().pickFolderButton()->isEnabled());
    EXPECT_EQ(form().folderBox()->text(), QLatin1String("/out/"));
    EXPECT_EQ(stored(SettingKey::DestinationFolder), QLatin1String("/out/"));
    EXPECT_EQ(stored(SettingKey::SaveToChosenFolder), QLatin1String("True"));
    EXPECT_EQ(stored(SettingKey::SaveBesideOriginal), QLatin1String("False"));
}

TEST_F(JobOptionsPanel, EveryKeystrokeInTheFolderBoxIsStoredAsTyped)
{
    QLineEdit *box = form().folderBox();
    box->setFocus();
    QStringList storedTexts;
    // Each character is typed as its own key press, and the stored value is read after each one.
    for (const QChar c : QStringLiteral("/A b")) {
        QTest::keyClick(box, c.toLatin1());
        storedTexts << stored(SettingKey::DestinationFolder);
    }
    EXPECT_EQ(storedTexts, (QStringList{"/", "/A", "/A ", "/A b"}));

    // Emptied, it stays empty at the next start instead of falling back.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(stored(SettingKey::DestinationFolder), QString());
    // Reading the file with a fallback of "x" gives empty text, so an emptied folder is stored as
    // empty rather than dropped.
    EXPECT_EQ(SettingsStore(settingsFile())
                  .ReadSetting(SettingKey::DestinationFolder, QStringLiteral("x")),
              QString());
}

TEST_F(JobOptionsPanel, BrowsePutsTheFolderInTheBoxWithItsSeparator)
{
    struct Case
    {
        // A picked folder shows with a trailing separator. The stored start folder has none,
        // except for the root, which stays "/".
        const char *picked; // what the folder browser returns
        const char *box; // the folder box afterwards
        const char *lastStart; // "LastFolderDot" afterwards
    };
    const Case cases[] = {
        {"/data/Out", "/data/Out/", "/data/Out"},
        {"/data/Out/", "/data/Out/", "/data/Out"},
        {"/", "/", "/"},
    };
    QString previous;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picked);
        // Queued answers are returned by the folder browser in order. With none queued, the browse
        // counts as cancelled.
        dialogs.folderAnswers.push_back(QString::fromUtf8(c.picked));
        QTest::mouseClick(form().pickFolderButton(), Qt::LeftButton);
        EXPECT_EQ(dialogs.last().kind, ShownDialog::Kind::BrowseForFolder);
        EXPECT_EQ(dialogs.last().text, QLatin1String("Please select folder:"));
        // The first browse starts empty, and each later browse starts where the previous one
        // ended.
        EXPECT_EQ(dialogs.last().defaultText, previous); // opens where the last browse ended
        // The picked folder is shown and kept with the platform's separators.
        const QString box = QDir::toNativeSeparators(QString::fromUtf8(c.box));
        const QString lastStart = QDir::toNativeSeparators(QString::fromUtf8(c.lastStart));
        EXPECT_EQ(form().folderBox()->text(), box);
        EXPECT_EQ(stored(SettingKey::DestinationFolder), box);
        EXPECT_EQ(stored(SettingKey::DestinationPickerFolder), lastStart);
        previous = lastStart;
    }
    EXPECT_EQ(reportedLines(), std::vector<int>{});
}

TEST_F(JobOptionsPanel, CancelledBrowseChangesNothing)
{
    form().folderBox()->setText(QStringLiteral("/typed/"));
    store(SettingKey::DestinationPickerFolder, QStringLiteral("/before"));
    // No answer is queued, so the browse counts as cancelled.
    QTest::mouseClick(form().pickFolderButton(), Qt::LeftButton); // no answer prepared: cancel
    EXPECT_EQ(dialogs.last().defaultText, QLatin1String("/before"));
    EXPECT_EQ(form().folderBox()->text(), QLatin1String("/typed/"));
    EXPECT_EQ(stored(SettingKey::DestinationFolder), QLatin1String("/typed/"));
    EXPECT_EQ(stored(SettingKey::DestinationPickerFolder), QLatin1String("/before"));
    // Only the browse dialog appeared. No error was shown.
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(JobOptionsPanel, BrowseReportsAStoreThatCannotBeWrittenAndStillShowsTheFolder)
{
    // Builds the window before writes start failing, so only the browse's own writes fail.
    form();
    failWrites(true);
    dialogs.folderAnswers.push_back(QStringLiteral("/data/Out"));
    QTest::mouseClick(form().pickFolderButton(), Qt::LeftButton);
    EXPECT_EQ(reportedLines(), (std::vector<int>{104, 106}));
    EXPECT_TRUE(dialogs.messageTexts().first().startsWith(
        QStringLiteral("Path/File access error\r\nin Orbivane2021/08/31.Form1.PushButton7_Click at "
                       "line 104\r\r")));
    // The folder is still shown with its separator, and the start folder key stays unwritten.
    EXPECT_EQ(form().folderBox()->text(), QDir::toNativeSeparators("/data/Out/"));
    EXPECT_EQ(stored(SettingKey::DestinationPickerFolder), QLatin1String("<absent>"));
}

// Unlike a browse, option clicks and typing that cannot be stored show no dialog at all, and the
// panel still changes.
TEST_F(JobOptionsPanel, ClicksThatCannotBeStoredStillTakeEffectQuietly)
{
    form();
    failWrites(true);
    click(QStringLiteral("Option2"));
    click(QStringLiteral("Option3"));
    click(QStringLiteral("Option7"));
    QTest::keyClick(form().folderBox(), 'x');
    EXPECT_EQ(form().signedDegrees(), QLatin1String("-180"));
    EXPECT_FALSE(form().folderFrame()->isEnabled());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(stored(SettingKey::SignedAngle), QLatin1String("<absent>"));
}

// ---- Start-up restoration ----------------------------------------------------------

namespace {

struct Restoration
{
    friend void PrintTo(const Restoration &r, std::ostream *out) { *out << r.name; }
    const char *name;
    // Keys and texts written to the store before restoration runs.
    std::map<QString, QString> stored;
    const char *direction; // selected option of each frame afterwards
    const char *angle;
    const char *save;
    const char *signedDegrees;
    const char *folderBox;
    // Lines reported during restoration, in order. An empty list means nothing was reported.
    std::vector<int> reportedLines;
};

class Restore
    : public JobOptionsPanel
    , public ::testing::WithParamInterface<Restoration>
{
};

// The folder box text on a first start, matching the `FirstStart` row.
const QString kDesktop = QStringLiteral("/home/ann/Desktop/");

} // namespace

TEST_P(Restore, PutsThePanelBackAsTheStoreSays)
{
    const Restoration &r = GetParam();
    for (const auto &[key, text] : r.stored)
        store(key, text);
    // Runs the start-up restoration against the preloaded store.
    restore();
    EXPECT_EQ(selected(form().directionFrame()), QLatin1String(r.direction));
    EXPECT_EQ(selected(form().angleFrame()), QLatin1String(r.angle));
    EXPECT_EQ(selected(form().destinationFrame()), QLatin1String(r.save));
    EXPECT_EQ(form().signedDegrees(), QLatin1String(r.signedDegrees));
    EXPECT_EQ(form().folderBox()->text(), QString::fromUtf8(r.folderBox));
    // The folder frame is enabled exactly when saving to the chosen folder is checked.
    EXPECT_EQ(form().folderFrame()->isEnabled(), form().saveToFolderOption()->isChecked());
    EXPECT_EQ(form().angleFrame()->isEnabled(), !form().uprightOption()->isChecked());
    EXPECT_EQ(reportedLines(), r.reportedLines);
    // Every reported message must name the start-up handler.
    for (const QString &text : dialogs.messageTexts())
        EXPECT_TRUE(text.contains(QLatin1String("in Orbivane2021/08/31.Form1.Form_Load at line ")));
    // What is on screen is what the next start will restore.
    EXPECT_EQ(stored(SettingKey::SignedAngle), form().signedDegrees());
    EXPECT_EQ(stored(SettingKey::DestinationFolder), form().folderBox()->text());
}

// A stored signed angle is ignored and recomputed. When both output keys are true, the later one
// wins. "0" and "-1" read as false and true, and halves round to even (1.5 gives 2, 4.5 gives 4).
// Unknown numbers fall back silently, but text, overflow or "Maybe" are reported at the key's
// line, and the default is kept.
INSTANTIATE_TEST_SUITE_P(
    Settings, Restore,
    ::testing::Values(
        Restoration{
            "FirstStart", {}, "Option1", "Option4", "Option6", "90", "/home/ann/Desktop/", {}},
        Restoration{"CounterclockwiseAt270",
                    {{SettingKey::Direction, "2"}, {SettingKey::AngleOption, "5"}},
                    "Option2",
                    "Option5",
                    "Option6",
                    "-270",
                    "/home/ann/Desktop/",
                    {}},
        Restoration{"UprightKeepsItsAngleGreyed",
                    {{SettingKey::Direction, "3"}, {SettingKey::AngleOption, "3"}},
                    "Option8",
                    "Option3",
                    "Option6",
                    "180",
                    "/home/ann/Desktop/",
                    {}},
        Restoration{"ClockwiseAt180",
                    {{SettingKey::AngleOption, "3"}},
                    "Option1",
                    "Option3",
                    "Option6",
                    "180",
                    "/home/ann/Desktop/",
                    {}},
        Restoration{"CounterclockwiseAt180",
                    {{SettingKey::Direction, "2"},
                     {SettingKey::AngleOption, "3"},
                     {SettingKey::SignedAngle, "999"}},
                    "Option2",
                    "Option3",
                    "Option6",
                    "-180",
                    "/home/ann/Desktop/",
                    {}},
        Restoration{"InPlaceWithAFolder",
                    {{SettingKey::DestinationFolder, "/d/Out/"},
                     {SettingKey::SaveToChosenFolder, "False"},
                     {SettingKey::SaveBesideOriginal, "True"}},
                    "Option1",
                    "Option4",
                    "Option7",
                    "90",
                    "/d/Out/",
                    {}},
        Restoration{
            "BothTrueTheLaterWins",
            {{SettingKey::SaveToChosenFolder, "TRUE"}, {SettingKey::SaveBesideOriginal, "true"}},
            "Option1",
            "Option4",
            "Option7",
            "90",
            "/home/ann/Desktop/",
            {}},
        Restoration{"NumbersAsTruthValues",
                    {{SettingKey::SaveToChosenFolder, "0"}, {SettingKey::SaveBesideOriginal, "-1"}},
                    "Option1",
                    "Option4",
                    "Option7",
                    "90",
                    "/home/ann/Desktop/",
                    {}},
        Restoration{"EmptiedFolderStaysEmpty",
                    {{SettingKey::DestinationFolder, ""}},
                    "Option1",
                    "Option4",
                    "Option6",
                    "90",
                    "",
                    {}},
        Restoration{"HalvesRoundToEven",
                    {{SettingKey::Direction, "1.5"}, {SettingKey::AngleOption, "4.5"}},
                    "Option2",
                    "Option4",
                    "Option6",
                    "-90",
                    "/home/ann/Desktop/",
                    {}},
        Restoration{"TextInDirection",
                    {{SettingKey::Direction, "left"}},
                    "Option1",
                    "Option4",
                    "Option6",
                    "90",
                    "/home/ann/Desktop/",
                    {132}},
        Restoration{"TextInAngle",
                    {{SettingKey::Direction, "2"}, {SettingKey::AngleOption, "ninety"}},
                    "Option2",
                    "Option4",
                    "Option6",
                    "-90",
                    "/home/ann/Desktop/",
                    {140}},
        Restoration{"AngleOverflow",
                    {{SettingKey::AngleOption, "40000"}},
                    "Option1",
                    "Option4",
                    "Option6",
                    "90",
                    "/home/ann/Desktop/",
                    {140}},
        Restoration{"UnknownNumbers",
                    {{SettingKey::Direction, "7"}, {SettingKey::AngleOption, "7"}},
                    "Option1",
                    "Option4",
                    "Option6",
                    "90",
                    "/home/ann/Desktop/",
                    {}},
        Restoration{"UnknownAngleCounterclockwise",
                    {{SettingKey::Direction, "2"}, {SettingKey::AngleOption, "0"}},
                    "Option2",
                    "Option4",
                    "Option6",
                    "-90",
                    "/home/ann/Desktop/",
                    {}},
        Restoration{
            "MaybeInOption6",
            {{SettingKey::SaveToChosenFolder, "Maybe"}, {SettingKey::SaveBesideOriginal, "False"}},
            "Option1",
            "Option4",
            "Option6",
            "90",
            "/home/ann/Desktop/",
            {154}},
        Restoration{
            "MaybeInBoth",
            {{SettingKey::SaveToChosenFolder, "Maybe"}, {SettingKey::SaveBesideOriginal, "Maybe"}},
            "Option1",
            "Option4",
            "Option6",
            "90",
            "/home/ann/Desktop/",
            {154, 156}},
        Restoration{
            "BothFalseKeepsADestination",
            {{SettingKey::SaveToChosenFolder, "False"}, {SettingKey::SaveBesideOriginal, "False"}},
            "Option1",
            "Option4",
            "Option6",
            "90",
            "/home/ann/Desktop/",
            {}}),
    [](const ::testing::TestParamInfo<Restoration> &info) { return info.param.name; });

// A first start writes only the angle, the signed angle and the folder. Direction and the output
// pair stay absent.
TEST_F(JobOptionsPanel, RestorationStoresTheAngleAndFolderOfAFirstStart)
{
    restore();
    EXPECT_EQ(stored(SettingKey::AngleOption), QLatin1String("4"));
    EXPECT_EQ(stored(SettingKey::SignedAngle), QLatin1String("90"));
    EXPECT_EQ(stored(SettingKey::DestinationFolder), kDesktop);
    // Nothing else is written: the output pair is stored only by a choice.
    EXPECT_EQ(stored(SettingKey::SaveToChosenFolder), QLatin1String("<absent>"));
    EXPECT_EQ(stored(SettingKey::Direction), QLatin1String("<absent>"));
}

TEST_F(JobOptionsPanel, RestorationWithoutADesktopFolderLeavesTheBoxAlone)
{
    store(SettingKey::DestinationFolder, QStringLiteral("/stored/"));
    // Replaces the desktop folder lookup with one that throws, so no default folder can be found.
    restore([]() -> QString { throw AppError::standard(ErrorNumber::InvalidProcedureCall); });
    EXPECT_EQ(reportedLines(), std::vector<int>{152});
    EXPECT_EQ(form().folderBox()->text(), QString());
    EXPECT_EQ(stored(SettingKey::DestinationFolder), QLatin1String("/stored/"));
    EXPECT_EQ(form().signedDegrees(), QLatin1String("90"));
    EXPECT_TRUE(form().folderFrame()->isEnabled());
}

TEST_F(JobOptionsPanel, RestorationReportsAStoreThatCannotBeWrittenAndGoesOn)
{
    store(SettingKey::Direction, QStringLiteral("2"));
    store(SettingKey::AngleOption, QStringLiteral("5"));
    store(SettingKey::SaveBesideOriginal, QStringLiteral("True"));
    // Builds the window before writes start failing, so only restoration's own writes fail.
    form();
    failWrites(true);
    restore();
    // The direction click, the angle rule, the folder box and the output click each
    // fail to store; each is reported at its own line and the panel is still right.
    EXPECT_EQ(reportedLines(), (std::vector<int>{138, 150, 152, 156}));
    EXPECT_EQ(form().signedDegrees(), QLatin1String("-270"));
    EXPECT_TRUE(form().saveBesideOriginalOption()->isChecked());
    // The folder frame is greyed because the original folder option was restored.
    EXPECT_FALSE(form().folderFrame()->isEnabled());
    EXPECT_EQ(form().folderBox()->text(), kDesktop);
}

TEST_F(JobOptionsPanel, DamagedSettingsFileStillGivesASoundStartAndKeepsItsOtherKeys)
{
    // A settings file with unreadable direction, angle and output values, two unrelated keys that
    // must survive, and a folder of 40,000 characters.
    QByteArray file = "[Orbivane]\n"
                      "Direction=left\n"
                      "Rotation%20Degrees=\xc3\x28\xff\n"
                      "Option6=Maybe\n"
                      "Extension=txt\n"
                      "LastFolder=/kept\n"
                      "Output%20Folder=";
    file += QByteArray(40000, 'z') + '\n';
    writeBytes(settingsFile(), file);

    restore();
    // The same lines as the single-key rows in the parameter table: direction, angle, then the
    // first output option.
    EXPECT_EQ(reportedLines(), (std::vector<int>{132, 140, 154}));
    EXPECT_TRUE(form().clockwiseOption()->isChecked());
    EXPECT_TRUE(form().angle90Option()->isChecked());
    EXPECT_TRUE(form().saveToFolderOption()->isChecked());
    EXPECT_EQ(form().signedDegrees(), QLatin1String("90"));
    // The long folder is shown whole, not cut to the box's usual limit.
    EXPECT_EQ(form().folderBox()->text(), QString(40000, u'z'));
    EXPECT_EQ(stored(SettingKey::DestinationFolder).size(), 40000);
    // These keys are not restoration's concern, yet they must survive, since the file is
    // rewritten.
    EXPECT_EQ(stored(SettingKey::AddAllExtension), QLatin1String("txt"));
    EXPECT_EQ(stored(SettingKey::AddAllFolder), QLatin1String("/kept"));
}
