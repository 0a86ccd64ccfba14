// The job options as the settings store keeps them: which key holds what, and the
// codes older versions wrote ("1"/"2"/"3" for the direction, "4"/"3"/"5" for 90, 180
// and 270 degrees, a truth value per destination option). Every read and write of
// those keys goes through here, so the stored file stays as every version wrote it.
//
// Reads give the stored text as it is: the start-up converts it inside its own error
// report, which names the step a damaged value failed at.
#pragma once

#include "job/joboptions.h"

#include <QString>

#include <optional>

namespace orbivane {

class SettingsStore;

class JobSettings
{
public:
    explicit JobSettings(SettingsStore &store)
        : m_store(store)
    {
    }

    // The codes, both ways; nothing for a stored number that names no option.
    static QString directionCode(TurnDirection direction);
    static std::optional<TurnDirection> directionOfCode(int code);
    static QString angleCode(int degrees);
    static std::optional<int> degreesOfCode(int code);
    // The signed angle as stored and handed to the run: "90" ... "-270"; "0" or "-0"
    // once a direction was chosen before any angle; empty before either.
    static QString signedAngleText(std::optional<int> degrees, bool counterclockwise);

    // Each write throws AppError when the store cannot be written.
    void storeDirection(TurnDirection direction);
    void storeAngle(int degrees);
    void storeSignedAngle(const QString &signedAngle);
    // The pair of destination options, each as a truth value.
    void storeResultPlace(ResultPlace place);
    void storeFolder(const QString &folder);
    void storePickerFolder(const QString &folder);

    QString storedDirection() const;
    QString storedAngle() const;
    QString storedFolder(const QString &fallback) const;
    QString storedSaveToChosenFolder() const;
    QString storedSaveBesideOriginal() const;
    QString storedPickerFolder() const;

private:
    SettingsStore &m_store;
};

} // namespace orbivane
