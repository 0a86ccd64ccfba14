// The job options panel: direction, angle and destination, each stored the moment
// it is chosen; the signed angle the run passes on; the output folder browse; and
// the start-up restoration of all of it.
#include "form1.h"

#include "core/apperror.h"
#include "core/errortrap.h"
#include "core/pathfiles.h"
#include "core/settings.h"
#include "filelist/folderpicker.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace orbivane {

namespace {

// The leading whole number of a text, as a number reader sees it: blanks, a sign,
// digits; anything else ends it. An empty or non-numeric text reads as 0.
long long leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    long long value = 0;
    // The texts this panel writes have at most four characters; the bound only keeps
    // a damaged one from overflowing.
    for (int digits = 0; i < text.size() && text.at(i).isDigit() && digits < 15; ++i, ++digits)
        value = value * 10 + text.at(i).digitValue();
    return negative ? -value : value;
}

} // namespace

// ---- Direction --------------------------------------------------------------------

void Form1::ApplyDirection(bool clockwise)
{
    m_angleFrame->setEnabled(true);
    // Only the sign changes; the size of the angle stays.
    const QString size = QString::number(std::llabs(leadingNumber(m_signedDegrees)));
    m_signedDegrees = clockwise ? size : QStringLiteral("-") + size;
    settings().WriteSetting(SettingKey::Direction,
                            clockwise ? QStringLiteral("1") : QStringLiteral("2"));
    settings().WriteSetting(SettingKey::SignedAngle, m_signedDegrees);
}

// The angle stays as it was, for when a direction is chosen again. An older build reads
// the stored "3" as no direction it knows and keeps "Clockwise", which is harmless.
void Form1::ApplyUpright()
{
    m_angleFrame->setEnabled(false);
    settings().WriteSetting(SettingKey::Direction, QStringLiteral("3"));
}

bool Form1::UprightChosen() const
{
    return m_uprightOption->isChecked();
}

// The click handlers have no error report of their own: a choice that could not be
// stored still holds on screen and for the next run; only the next start forgets it.
void Form1::Option1_Click()
{
    try {
        ApplyDirection(true);
    } catch (const AppError &) {
    }
}

void Form1::Option2_Click()
{
    try {
        ApplyDirection(false);
    } catch (const AppError &) {
    }
}

void Form1::Option8_Click()
{
    try {
        ApplyUpright();
    } catch (const AppError &) {
    }
}

// ---- Angle ------------------------------------------------------------------------

void Form1::ApplyAngle(int degrees, const QString &optionDigit)
{
    // Upright keeps the angle unsigned, as "Clockwise" would have it.
    m_signedDegrees = QString::number(m_counterClockwiseOption->isChecked() ? -degrees : degrees);
    settings().WriteSetting(SettingKey::AngleOption, optionDigit);
    settings().WriteSetting(SettingKey::SignedAngle, m_signedDegrees);
}

void Form1::Option3_Click()
{
    try {
        ApplyAngle(180, QStringLiteral("3"));
    } catch (const AppError &) {
    }
}

void Form1::Option4_Click()
{
    try {
        ApplyAngle(90, QStringLiteral("4"));
    } catch (const AppError &) {
    }
}

void Form1::Option5_Click()
{
    try {
        ApplyAngle(270, QStringLiteral("5"));
    } catch (const AppError &) {
    }
}

// ---- Destination -------------------------------------------------------------------

void Form1::storeDirectionOption()
{
    const QString digit = m_counterClockwiseOption->isChecked() ? QStringLiteral("2")
                          : m_uprightOption->isChecked()        ? QStringLiteral("3")
                                                                : QStringLiteral("1");
    settings().WriteSetting(SettingKey::Direction, digit);
}

void Form1::storeAngleOption()
{
    const QString digit = m_angle180Option->isChecked()   ? QStringLiteral("3")
                          : m_angle270Option->isChecked() ? QStringLiteral("5")
                                                          : QStringLiteral("4");
    settings().WriteSetting(SettingKey::AngleOption, digit);
}

void Form1::StoreOutputOption()
{
    settings().WriteSetting(SettingKey::SaveToChosenFolder,
                            BooleanSettingText(m_saveToFolderOption->isChecked()));
    settings().WriteSetting(SettingKey::SaveBesideOriginal,
                            BooleanSettingText(m_saveBesideOriginalOption->isChecked()));
}

void Form1::Option6_Click()
{
    try {
        StoreOutputOption();
    } catch (const AppError &) {
    }
    // The folder box follows the choice even when it could not be stored.
    m_folderFrame->setEnabled(m_saveToFolderOption->isChecked());
}

void Form1::Option7_Click()
{
    Option6_Click();
}

void Form1::StoreOutputFolder()
{
    settings().WriteSetting(SettingKey::DestinationFolder, m_folderBox->text());
}

void Form1::Text1_Change()
{
    try {
        StoreOutputFolder();
    } catch (const AppError &) {
    }
}

void Form1::PushButton7_Click()
{
    ErrorTrap trap{dialogs(), Procedure::ChooseFolder};
    QString folder;
    trap.run(ChooseFolderStep::PickFolder, [&] {
        const QString start = settings().ReadSetting(SettingKey::DestinationPickerFolder,
                                                     QString());
        folder = PickFolder(dialogs(), QStringLiteral("Please select folder:"), start);
    });
    if (trap.test(ChooseFolderStep::CheckNoFolder, [&] { return folder.isEmpty(); }))
        return;
    trap.run(ChooseFolderStep::StoreFolder,
             [&] { settings().WriteSetting(SettingKey::DestinationPickerFolder, folder); });
    // The box shows the folder with its trailing separator; the root already has it.
    if (trap.test([&] { return !folder.endsWith(kPathSeparator); }))
        trap.run(ChooseFolderStep::ShowFolderWithSeparator,
                 [&] { SetFolderText(folder + kPathSeparator); });
    else
        trap.run(ChooseFolderStep::ShowFolder, [&] { SetFolderText(folder); });
}

void Form1::SetFolderText(const QString &text)
{
    if (m_folderBox->text() == text)
        return; // an unchanged text raises no change
    {
        // The change rule runs here rather than from the signal, so that a failure
        // to store reaches the caller's error report.
        const QSignalBlocker quiet(m_folderBox);
        m_folderBox->setText(text);
    }
    StoreOutputFolder();
}

// ---- Start-up restoration -------------------------------------------------------------

void Form1::SelectOption(QRadioButton *option, const std::function<void()> &clickRule,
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

void Form1::RestoreJobOptions(ErrorTrap &trap, const std::function<QString()> &desktopFolder)
{
    // A stored value that could not be taken is reported once; what the window shows
    // instead is then stored over it, so the same report does not come at every start.
    const auto repairIfReported = [&](int reportsBefore, const std::function<void()> &store) {
        if (trap.reportsShown() == reportsBefore)
            return;
        try {
            store();
        } catch (const AppError &) {
            // A store that cannot be written keeps its value; the report stands.
        }
    };

    // Direction first: the angle rule reads it to give the angle its sign.
    int reportsBefore = trap.reportsShown();
    const QString direction = settings().ReadSetting(SettingKey::Direction, QStringLiteral("1"));
    if (trap.test(StartupStep::CheckClockwise, [&] { return SettingToInteger(direction) == 1; }))
        trap.run(StartupStep::SelectClockwise,
                 [&] { SelectOption(m_clockwiseOption, [&] { ApplyDirection(true); }); });
    else if (trap.test(StartupStep::CheckCounterClockwise,
                       [&] { return SettingToInteger(direction) == 2; }))
        trap.run(StartupStep::SelectCounterClockwise,
                 [&] { SelectOption(m_counterClockwiseOption, [&] { ApplyDirection(false); }); });
    else if (trap.test(StartupStep::CheckUpright, [&] { return SettingToInteger(direction) == 3; }))
        trap.run(StartupStep::SelectUpright,
                 [&] { SelectOption(m_uprightOption, [&] { ApplyUpright(); }); });

    repairIfReported(reportsBefore, [&] { storeDirectionOption(); });

    reportsBefore = trap.reportsShown();
    const QString angle = settings().ReadSetting(SettingKey::AngleOption, QStringLiteral("4"));
    bool angleRuleRan = true;
    if (trap.test(StartupStep::Check90, [&] { return SettingToInteger(angle) == 4; }))
        trap.run(StartupStep::Select90, [&] {
            SelectOption(
                m_angle90Option, [&] { ApplyAngle(90, QStringLiteral("4")); }, true);
        });
    else if (trap.test(StartupStep::Check180, [&] { return SettingToInteger(angle) == 3; }))
        trap.run(StartupStep::Select180, [&] {
            SelectOption(
                m_angle180Option, [&] { ApplyAngle(180, QStringLiteral("3")); }, true);
        });
    else if (trap.test(StartupStep::Check270, [&] { return SettingToInteger(angle) == 5; }))
        trap.run(StartupStep::Select270, [&] {
            SelectOption(
                m_angle270Option, [&] { ApplyAngle(270, QStringLiteral("5")); }, true);
        });
    else
        angleRuleRan = false;
    // A stored number that names no angle option leaves the layout's "90 Degrees"
    // selected; the signed angle must then agree with what the window shows, or the
    // run would refuse with an angle on screen (or rotate by "-0").
    if (!angleRuleRan) {
        trap.run([&] {
            if (m_angle180Option->isChecked())
                ApplyAngle(180, QStringLiteral("3"));
            else if (m_angle270Option->isChecked())
                ApplyAngle(270, QStringLiteral("5"));
            else
                SelectOption(
                    m_angle90Option, [&] { ApplyAngle(90, QStringLiteral("4")); }, true);
        });
    }

    repairIfReported(reportsBefore, [&] { storeAngleOption(); });

    trap.run(StartupStep::RestoreFolder, [&] {
        const QString fallback = desktopFolder(); // worked out before the setting is read
        SetFolderText(settings().ReadSetting(SettingKey::DestinationFolder, fallback));
    });

    // Both pairs read true: the later one wins, as two options of one frame do.
    reportsBefore = trap.reportsShown();
    if (const auto save = trap.value(StartupStep::RestoreSaveToChosenFolder, [&] {
            return SettingToBoolean(
                settings().ReadSetting(SettingKey::SaveToChosenFolder, QStringLiteral("1")));
        })) {
        if (*save)
            trap.run(StartupStep::RestoreSaveToChosenFolder,
                     [&] { SelectOption(m_saveToFolderOption, [&] { StoreOutputOption(); }); });
    }
    if (const auto inPlace = trap.value(StartupStep::RestoreSaveBesideOriginal, [&] {
            return SettingToBoolean(
                settings().ReadSetting(SettingKey::SaveBesideOriginal, QStringLiteral("0")));
        })) {
        if (*inPlace)
            trap.run(StartupStep::RestoreSaveBesideOriginal, [&] {
                SelectOption(m_saveBesideOriginalOption, [&] { StoreOutputOption(); });
            });
    }
    repairIfReported(reportsBefore, [&] { StoreOutputOption(); });
    // A stored "False" cannot leave the frame without a selection: one of the two
    // stays selected, so the run always has a destination.

    if (trap.test(StartupStep::CheckFolderFrameEnabled,
                  [&] { return m_saveToFolderOption->isChecked(); }))
        trap.run(StartupStep::EnableFolderFrame, [&] { m_folderFrame->setEnabled(true); });
    else
        trap.run(StartupStep::DisableFolderFrame, [&] { m_folderFrame->setEnabled(false); });
}

} // namespace orbivane
