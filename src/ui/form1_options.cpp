// The job options panel: direction, angle and destination, each stored the moment
// it is chosen; the signed angle the run passes on; the output folder browse; and
// the start-up restoration of all of it.
#include "form1.h"

#include "core/apperror.h"
#include "core/errortrap.h"
#include "core/pathfiles.h"
#include "core/settings.h"
#include "filelist/folderpicker.h"
#include "jobsettings.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace orbivane {

JobSettings Form1::jobSettings() const
{
    return JobSettings(settings());
}

// ---- Direction --------------------------------------------------------------------

void Form1::applyDirection(bool clockwise)
{
    m_angleFrame->setEnabled(true);
    // Only the sign changes; the size of the angle stays (none yet reads as 0).
    m_options.direction = clockwise ? TurnDirection::Clockwise : TurnDirection::Counterclockwise;
    m_options.degrees = m_options.degrees.value_or(0);
    m_angleCounterclockwise = !clockwise;
    jobSettings().storeDirection(m_options.direction);
    jobSettings().storeSignedAngle(signedDegrees());
}

// The angle stays as it was, for when a direction is chosen again.
void Form1::applyUpright()
{
    m_angleFrame->setEnabled(false);
    m_options.direction = TurnDirection::Upright;
    jobSettings().storeDirection(TurnDirection::Upright);
}

QString Form1::signedDegrees() const
{
    return JobSettings::signedAngleText(m_options.degrees, m_angleCounterclockwise);
}

bool Form1::uprightChosen() const
{
    return m_uprightOption->isChecked();
}

// The choices have no error report of their own: a choice that could not be stored
// still holds on screen and for the next run; only the next start forgets it.
void Form1::storeQuietly(const std::function<void()> &store)
{
    try {
        store();
    } catch (const AppError &) {
    }
}

void Form1::chooseClockwise()
{
    storeQuietly([this] { applyDirection(true); });
}

void Form1::chooseCounterclockwise()
{
    storeQuietly([this] { applyDirection(false); });
}

void Form1::chooseUpright()
{
    storeQuietly([this] { applyUpright(); });
}

// ---- Angle ------------------------------------------------------------------------

void Form1::applyAngle(int degrees)
{
    // Upright keeps the angle unsigned, as "Clockwise" would have it.
    m_options.degrees = degrees;
    m_angleCounterclockwise = m_options.direction == TurnDirection::Counterclockwise;
    jobSettings().storeAngle(degrees);
    jobSettings().storeSignedAngle(signedDegrees());
}

void Form1::choose90Degrees()
{
    storeQuietly([this] { applyAngle(90); });
}

void Form1::choose180Degrees()
{
    storeQuietly([this] { applyAngle(180); });
}

void Form1::choose270Degrees()
{
    storeQuietly([this] { applyAngle(270); });
}

int Form1::shownDegrees() const
{
    return m_angle180Option->isChecked() ? 180 : m_angle270Option->isChecked() ? 270 : 90;
}

// ---- Destination -------------------------------------------------------------------

void Form1::storeResultPlace()
{
    m_options.place = m_saveBesideOriginalOption->isChecked() ? ResultPlace::BesideOriginal
                      : m_saveToFolderOption->isChecked()     ? ResultPlace::ChosenFolder
                                                              : ResultPlace::Unchosen;
    jobSettings().storeResultPlace(m_options.place);
}

void Form1::chooseResultPlace()
{
    storeQuietly([this] { storeResultPlace(); });
    // The folder box follows the choice even when it could not be stored.
    m_folderFrame->setEnabled(m_saveToFolderOption->isChecked());
}

void Form1::storeResultFolder()
{
    m_options.folder = m_folderBox->text();
    jobSettings().storeFolder(m_options.folder);
}

void Form1::storeFolderText()
{
    storeQuietly([this] { storeResultFolder(); });
}

void Form1::pickResultFolder()
{
    ErrorTrap trap{dialogs(), Procedure::ChooseFolder};
    QString folder;
    trap.run(ChooseFolderStep::PickFolder, [&] {
        folder = PickFolder(dialogs(), QStringLiteral("Please select folder:"),
                            jobSettings().storedPickerFolder());
    });
    if (trap.test(ChooseFolderStep::CheckNoFolder, [&] { return folder.isEmpty(); }))
        return;
    trap.run(ChooseFolderStep::StoreFolder, [&] { jobSettings().storePickerFolder(folder); });
    // The box shows the folder with its trailing separator; the root already has it.
    if (trap.test([&] { return !folder.endsWith(kPathSeparator); }))
        trap.run(ChooseFolderStep::ShowFolderWithSeparator,
                 [&] { setFolderText(folder + kPathSeparator); });
    else
        trap.run(ChooseFolderStep::ShowFolder, [&] { setFolderText(folder); });
}

void Form1::setFolderText(const QString &text)
{
    if (m_folderBox->text() == text)
        return; // an unchanged text raises no change
    {
        // The change rule runs here rather than from the signal, so that a failure
        // to store reaches the caller's error report.
        const QSignalBlocker quiet(m_folderBox);
        m_folderBox->setText(text);
    }
    storeResultFolder();
}

// ---- Start-up restoration -------------------------------------------------------------

void Form1::selectOption(QRadioButton *option, const std::function<void()> &clickRule,
                         bool alwaysRun)
{
    const bool wasSelected = option->isChecked();
    {
        // The rule runs here, not from the toggled signal, so that its failure
        // reaches the start-up's error report.
        const QSignalBlocker quiet(option);
        option->setChecked(true);
    }
    if (!wasSelected || alwaysRun)
        clickRule();
}

void Form1::restoreJobOptions(ErrorTrap &trap, const std::function<QString()> &desktopFolder)
{
    // Direction first: the angle rule reads it to give the angle its sign.
    restoreDirection(trap);
    restoreAngle(trap);
    trap.run(StartupStep::RestoreFolder, [&] {
        const QString fallback = desktopFolder(); // worked out before the setting is read
        setFolderText(jobSettings().storedFolder(fallback));
    });
    restoreResultPlace(trap);
}

void Form1::storeOverReported(ErrorTrap &trap, int reportsBefore,
                              const std::function<void()> &store)
{
    // A stored value that could not be taken is reported once; what the window shows
    // instead is then stored over it, so the same report does not come at every start.
    if (trap.reportsShown() == reportsBefore)
        return;
    try {
        store();
    } catch (const AppError &) {
        // A store that cannot be written keeps its value; the report stands.
    }
}

void Form1::restoreDirection(ErrorTrap &trap)
{
    const int reportsBefore = trap.reportsShown();
    const QString stored = jobSettings().storedDirection();
    const auto storedIs = [&](TurnDirection direction) {
        return JobSettings::directionOfCode(SettingToInteger(stored)) == direction;
    };
    if (trap.test(StartupStep::CheckClockwise, [&] { return storedIs(TurnDirection::Clockwise); }))
        trap.run(StartupStep::SelectClockwise,
                 [&] { selectOption(m_clockwiseOption, [&] { applyDirection(true); }); });
    else if (trap.test(StartupStep::CheckCounterClockwise,
                       [&] { return storedIs(TurnDirection::Counterclockwise); }))
        trap.run(StartupStep::SelectCounterClockwise,
                 [&] { selectOption(m_counterClockwiseOption, [&] { applyDirection(false); }); });
    else if (trap.test(StartupStep::CheckUpright, [&] { return storedIs(TurnDirection::Upright); }))
        trap.run(StartupStep::SelectUpright,
                 [&] { selectOption(m_uprightOption, [&] { applyUpright(); }); });
    storeOverReported(trap, reportsBefore, [&] { jobSettings().storeDirection(shownDirection()); });
}

TurnDirection Form1::shownDirection() const
{
    return m_counterClockwiseOption->isChecked() ? TurnDirection::Counterclockwise
           : m_uprightOption->isChecked()        ? TurnDirection::Upright
                                                 : TurnDirection::Clockwise;
}

void Form1::restoreAngle(ErrorTrap &trap)
{
    const int reportsBefore = trap.reportsShown();
    const QString stored = jobSettings().storedAngle();
    const auto storedIs = [&](int degrees) {
        return JobSettings::degreesOfCode(SettingToInteger(stored)) == degrees;
    };
    const auto select = [&](QRadioButton *option, int degrees) {
        selectOption(
            option, [&] { applyAngle(degrees); }, true);
    };
    bool angleRuleRan = true;
    if (trap.test(StartupStep::Check90, [&] { return storedIs(90); }))
        trap.run(StartupStep::Select90, [&] { select(m_angle90Option, 90); });
    else if (trap.test(StartupStep::Check180, [&] { return storedIs(180); }))
        trap.run(StartupStep::Select180, [&] { select(m_angle180Option, 180); });
    else if (trap.test(StartupStep::Check270, [&] { return storedIs(270); }))
        trap.run(StartupStep::Select270, [&] { select(m_angle270Option, 270); });
    else
        angleRuleRan = false;
    // A stored number that names no angle option leaves the layout's "90 Degrees"
    // selected; the signed angle must then agree with what the window shows, or the
    // run would refuse with an angle on screen (or rotate by "-0").
    if (!angleRuleRan) {
        trap.run([&] {
            if (shownDegrees() == 90)
                select(m_angle90Option, 90);
            else
                applyAngle(shownDegrees());
        });
    }
    storeOverReported(trap, reportsBefore, [&] { jobSettings().storeAngle(shownDegrees()); });
}

void Form1::restoreResultPlace(ErrorTrap &trap)
{
    // Both pairs read true: the later one wins, as two options of one frame do.
    const int reportsBefore = trap.reportsShown();
    if (const auto save = trap.value(StartupStep::RestoreSaveToChosenFolder, [&] {
            return SettingToBoolean(jobSettings().storedSaveToChosenFolder());
        })) {
        if (*save)
            trap.run(StartupStep::RestoreSaveToChosenFolder,
                     [&] { selectOption(m_saveToFolderOption, [&] { storeResultPlace(); }); });
    }
    if (const auto inPlace = trap.value(StartupStep::RestoreSaveBesideOriginal, [&] {
            return SettingToBoolean(jobSettings().storedSaveBesideOriginal());
        })) {
        if (*inPlace)
            trap.run(StartupStep::RestoreSaveBesideOriginal, [&] {
                selectOption(m_saveBesideOriginalOption, [&] { storeResultPlace(); });
            });
    }
    storeOverReported(trap, reportsBefore, [&] { storeResultPlace(); });
    // A stored "False" cannot leave the frame without a selection: one of the two
    // stays selected, so the run always has a destination.

    if (trap.test(StartupStep::CheckFolderFrameEnabled,
                  [&] { return m_saveToFolderOption->isChecked(); }))
        trap.run(StartupStep::EnableFolderFrame, [&] { m_folderFrame->setEnabled(true); });
    else
        trap.run(StartupStep::DisableFolderFrame, [&] { m_folderFrame->setEnabled(false); });
}

} // namespace orbivane
