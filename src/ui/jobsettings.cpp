/*
 * Maps turn directions and angles to the number codes kept in the settings store, through two
 * constant tables searched in order, and wraps the store's reads and writes for each job option.
 * Writers convert through the tables. Readers return the stored text unconverted, with a default
 * built from the same tables, so directionOfCode and degreesOfCode are what turn a read value
 * back.
 */
#include "jobsettings.h"

#include "core/settings.h"

#include <array>

namespace orbivane {

namespace {

// One row of the direction table; lookups return the first match, so each direction and each code
// should appear once.
struct DirectionCode
{
    TurnDirection direction;
    int code;
};
// An older build reads "3" as no direction it knows and keeps "Clockwise": harmless.
constexpr std::array kDirectionCodes{DirectionCode{TurnDirection::Clockwise, 1},
                                     DirectionCode{TurnDirection::Counterclockwise, 2},
                                     DirectionCode{TurnDirection::Upright, 3}};

struct AngleCode
{
    int degrees;
    int code;
};
// The layout's option numbers, not the angles' order.
constexpr std::array kAngleCodes{AngleCode{90, 4}, AngleCode{180, 3}, AngleCode{270, 5}};

} // namespace

// A direction missing from the table falls back to the first entry's code, 1 (Clockwise), rather
// than failing.
QString JobSettings::directionCode(TurnDirection direction)
{
    for (const DirectionCode &entry : kDirectionCodes)
        if (entry.direction == direction)
            return QString::number(entry.code);
    return QString::number(kDirectionCodes.front().code);
}

std::optional<TurnDirection> JobSettings::directionOfCode(int code)
{
    for (const DirectionCode &entry : kDirectionCodes)
        if (entry.code == code)
            return entry.direction;
    return std::nullopt;
}

// An angle missing from the table, such as 45, is stored as code 4, the first entry (90 degrees).
QString JobSettings::angleCode(int degrees)
{
    for (const AngleCode &entry : kAngleCodes)
        if (entry.degrees == degrees)
            return QString::number(entry.code);
    return QString::number(kAngleCodes.front().code);
}

// Code 3 gives 180 and code 5 gives 270; code 1, or any other unlisted number, gives nothing.
std::optional<int> JobSettings::degreesOfCode(int code)
{
    for (const AngleCode &entry : kAngleCodes)
        if (entry.code == code)
            return entry.degrees;
    return std::nullopt;
}

// The sign is put on the text, not the number: (270, true) gives "-270" and (0, true) gives "-0";
// no degrees gives an empty string whatever the direction.
QString JobSettings::signedAngleText(std::optional<int> degrees, bool counterclockwise)
{
    if (!degrees)
        return {};
    const QString size = QString::number(*degrees);
    return counterclockwise ? QStringLiteral("-") + size : size;
}

void JobSettings::storeDirection(TurnDirection direction)
{
    m_store.WriteSetting(SettingKey::Direction, directionCode(direction));
}

void JobSettings::storeAngle(int degrees)
{
    m_store.WriteSetting(SettingKey::AngleOption, angleCode(degrees));
}

void JobSettings::storeSignedAngle(const QString &signedAngle)
{
    m_store.WriteSetting(SettingKey::SignedAngle, signedAngle);
}

// Both flags are written every time, so a stale value of the other option never survives a change
// of place.
void JobSettings::storeResultPlace(ResultPlace place)
{
    m_store.WriteSetting(SettingKey::SaveToChosenFolder,
                         BooleanSettingText(place == ResultPlace::ChosenFolder));
    m_store.WriteSetting(SettingKey::SaveBesideOriginal,
                         BooleanSettingText(place == ResultPlace::BesideOriginal));
}

void JobSettings::storeFolder(const QString &folder)
{
    m_store.WriteSetting(SettingKey::DestinationFolder, folder);
}

void JobSettings::storePickerFolder(const QString &folder)
{
    m_store.WriteSetting(SettingKey::DestinationPickerFolder, folder);
}

// With the key absent, this reads as Clockwise's code "1".
QString JobSettings::storedDirection() const
{
    return m_store.ReadSetting(SettingKey::Direction, directionCode(TurnDirection::Clockwise));
}

QString JobSettings::storedAngle() const
{
    return m_store.ReadSetting(SettingKey::AngleOption, angleCode(90));
}

QString JobSettings::storedFolder(const QString &fallback) const
{
    return m_store.ReadSetting(SettingKey::DestinationFolder, fallback);
}

// While neither destination key exists, these two read "1" and "0", the default place.
QString JobSettings::storedSaveToChosenFolder() const
{
    return m_store.ReadSetting(SettingKey::SaveToChosenFolder, QStringLiteral("1"));
}

QString JobSettings::storedSaveBesideOriginal() const
{
    return m_store.ReadSetting(SettingKey::SaveBesideOriginal, QStringLiteral("0"));
}

QString JobSettings::storedPickerFolder() const
{
    return m_store.ReadSetting(SettingKey::DestinationPickerFolder, QString());
}

} // namespace orbivane
