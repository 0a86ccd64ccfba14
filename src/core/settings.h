// The settings store: per-user named text values of application "Quillmark",
// section "Orbivane". Every choice is written at the moment it is made and read
// back where it is needed; the store holds no state of its own in memory.
//
// Values are texts. Readers convert them with SettingToInteger / SettingToBoolean,
// which raise AppError on a text they cannot convert, so the caller's error report
// shows it. Numbers and truth values are written in their canonical text.
#pragma once

#include "settingkeys.h"
#include "settingsbackend.h"

#include <QString>

#include <memory>

namespace orbivane {

class SettingsStore
{
public:
    // The store kept in the INI file at settingsFile (tests give a temporary one).
    explicit SettingsStore(const QString &settingsFile);
    explicit SettingsStore(std::unique_ptr<SettingsBackend> backend);

    SettingsStore(SettingsStore &&) noexcept = default;
    SettingsStore &operator=(SettingsStore &&) noexcept = default;

    // The real user's store: on Windows the registry key kUserSettingsKey under
    // HKEY_CURRENT_USER, elsewhere the INI file currentUserSettingsFile().
    static SettingsStore forCurrentUser();
    static QString currentUserSettingsFile();

    // The stored text of key, or defaultText when the key is absent. An empty text
    // that was written is returned as the empty text. Never fails, never writes.
    QString ReadSetting(const QString &key, const QString &defaultText = QString()) const;

    // Stores text under key; visible to the next read at once and durable. Throws
    // AppError when the store cannot be written; the key then keeps its old text.
    void WriteSetting(const QString &key, const QString &text);

private:
    std::unique_ptr<SettingsBackend> m_backend;
};

// A stored whole number: signed 16-bit, a fraction rounded to the nearest whole
// number with halves to the even one. Not a number: AppError 13 "Type mismatch";
// outside -32768..32767: AppError 6 "Overflow".
int SettingToInteger(const QString &text);

// A stored truth value: "True"/"False" in any letter case, or a number (zero is
// false, any other true) within the range of SettingToInteger. Not a number:
// AppError 13 "Type mismatch"; a number outside that range: AppError 6 "Overflow".
bool SettingToBoolean(const QString &text);

// "True" or "False", whatever the user's language.
QString BooleanSettingText(bool value);

} // namespace orbivane
