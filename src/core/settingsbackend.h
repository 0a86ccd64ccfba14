// The settings backend seam: where the per-user named text values physically live.
// An INI file through QSettings on POSIX (settingsbackend_ini.cpp); on Windows the
// per-user registry (settingsbackend_win.cpp), as Windows programs keep their settings.
// The backend keeps no copy of its own: every read goes to the store, every write
// reaches it before the call returns.
#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace orbivane {

class SettingsBackend
{
public:
    virtual ~SettingsBackend() = default;

    // The stored text of a key of the program's section; nothing when the key, the
    // section or the whole store is absent or unreadable. Never throws.
    virtual std::optional<QString> read(const QString &key) = 0;

    // Stores the text under the key and makes it durable before returning. Throws
    // AppError when it could not be stored; the key then keeps its earlier text.
    virtual void write(const QString &key, const QString &text) = 0;
};

// The INI file at filePath, section "Orbivane".
std::unique_ptr<SettingsBackend> makeIniSettingsBackend(const QString &filePath);

#ifdef Q_OS_WIN
// The registry key keyPath under HKEY_CURRENT_USER (the program's own is
// kUserSettingsKey): one string value (REG_SZ) per key, written through and flushed.
// Values another tool stored as a number (REG_DWORD, REG_QWORD) read as that number's
// text; REG_EXPAND_SZ reads as stored, unexpanded.
inline constexpr char16_t kUserSettingsKey[] = u"Software\\Quillmark\\Orbivane";
std::unique_ptr<SettingsBackend> makeRegistrySettingsBackend(const QString &keyPath);
#endif

} // namespace orbivane
