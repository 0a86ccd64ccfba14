// The settings backend seam: where the per-user named text values physically live.
// On this platform an INI file through QSettings; a registry twin can sit beside it.
// The backend keeps no copy of its own: every read goes to the store, every write
// reaches it before the call returns.
#pragma once

#include <QString>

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

} // namespace orbivane
