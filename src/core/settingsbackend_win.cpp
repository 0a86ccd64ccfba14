// Registry backend of the settings store: one REG_SZ value per key under a key of
// HKEY_CURRENT_USER. Written with the registry functions themselves rather than
// QSettings, whose registry format marks texts that begin with "@" and keeps a cache.
#include "settingsbackend.h"

#include "apperror.h"

#include "windowsheader.h"

#include <cstring>
#include <string>
#include <vector>

namespace orbivane {

namespace {

// Owns one registry key handle and closes it when destroyed. Copying is deleted so each handle is
// closed by exactly one owner.
class RegistryKey
{
public:
    RegistryKey() = default;
    ~RegistryKey()
    {
        if (m_key)
            ::RegCloseKey(m_key);
    }
    RegistryKey(const RegistryKey &) = delete;
    RegistryKey &operator=(const RegistryKey &) = delete;

    HKEY *out() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    // Starts null, so a RegistryKey that was never opened closes nothing.
    HKEY m_key = nullptr;
};

class RegistrySettingsBackend final : public SettingsBackend
{
public:
    explicit RegistrySettingsBackend(QString keyPath)
        : m_keyPath(std::move(keyPath))
    {
    }

    // Opens the key for querying only; a missing key or value gives nothing rather than an error.
    // Each value is read in two calls: first its type and size, then its data into a buffer of
    // that size.
    std::optional<QString> read(const QString &key) override
    {
        RegistryKey section;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, wide(m_keyPath).c_str(), 0, KEY_QUERY_VALUE,
                            section.out())
            != ERROR_SUCCESS)
            return std::nullopt;
        const std::wstring name = wide(key);
        // The value may change between asking its size and reading it: ask again then.
        for (int attempt = 0; attempt < 5; ++attempt) {
            DWORD type = 0;
            DWORD size = 0;
            if (::RegQueryValueExW(section.get(), name.c_str(), nullptr, &type, nullptr, &size)
                != ERROR_SUCCESS)
                return std::nullopt;
            std::vector<BYTE> data(size + sizeof(wchar_t));
            DWORD got = size;
            const LSTATUS status = ::RegQueryValueExW(section.get(), name.c_str(), nullptr, &type,
                                                      data.data(), &got);
            if (status == ERROR_MORE_DATA)
                continue;
            if (status != ERROR_SUCCESS)
                return std::nullopt;
            // Converts the bytes using got, the count the second call actually filled, not the
            // earlier size.
            return textOf(type, data.data(), got);
        }
        return std::nullopt;
    }

    // RegCreateKeyExW opens the key path, creating it when absent. A failure in any of the create,
    // set or flush steps leaves its code in status and skips the steps after it.
    void write(const QString &key, const QString &text) override
    {
        RegistryKey section;
        LSTATUS status = ::RegCreateKeyExW(HKEY_CURRENT_USER, wide(m_keyPath).c_str(), 0, nullptr,
                                           REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                                           section.out(), nullptr);
        if (status == ERROR_SUCCESS) {
            // The terminating NUL is part of a REG_SZ value's data.
            const std::wstring value = wide(text);
            // The byte count includes the terminator: "abc" is (3 + 1) * 2 = 8 bytes.
            status = ::RegSetValueExW(section.get(), wide(key).c_str(), 0, REG_SZ,
                                      reinterpret_cast<const BYTE *>(value.c_str()),
                                      DWORD((value.size() + 1) * sizeof(wchar_t)));
        }
        // Durable before the call returns, as the store promises.
        if (status == ERROR_SUCCESS)
            status = ::RegFlushKey(section.get());
        if (status == ERROR_SUCCESS)
            return;
        // The error names the full key path. Access denied maps to PermissionDenied; any other
        // failure maps to PathFileAccessError.
        const QString source = QStringLiteral("HKEY_CURRENT_USER\\") + m_keyPath;
        throw AppError::standard(status == ERROR_ACCESS_DENIED ? ErrorNumber::PermissionDenied
                                                               : ErrorNumber::PathFileAccessError,
                                 source);
    }

private:
    static std::wstring wide(const QString &text) { return text.toStdWString(); }

    template<class Number>
    static Number numberAt(const BYTE *data)
    {
        Number number;
        // Copied byte by byte because the registry data need not be aligned for Number.
        std::memcpy(&number, data, sizeof number);
        return number;
    }

    static std::optional<QString> textOf(DWORD type, const BYTE *data, DWORD size)
    {
        switch (type) {
        case REG_SZ:
        case REG_EXPAND_SZ: {
            // The size is in bytes. A REG_SZ "abc" with its terminator is 8 bytes, giving length
            // 4, and dropping the NUL leaves 3.
            qsizetype length = qsizetype(size / sizeof(wchar_t));
            const auto *chars = reinterpret_cast<const wchar_t *>(data);
            // Stored with or without its terminator; only that one NUL is dropped.
            if (length > 0 && chars[length - 1] == L'\0')
                --length;
            return QString::fromWCharArray(chars, length);
        }
        case REG_DWORD:
            // Data shorter than the number type gives nothing. A REG_DWORD holding 5 reads as "5".
            if (size < sizeof(DWORD))
                return std::nullopt;
            return QString::number(numberAt<DWORD>(data));
        case REG_QWORD:
            if (size < sizeof(quint64))
                return std::nullopt;
            return QString::number(numberAt<quint64>(data));
        // Any other value type, such as binary or multi-string, reads as absent.
        default: return std::nullopt;
        }
    }

    QString m_keyPath;
};

} // namespace

std::unique_ptr<SettingsBackend> makeRegistrySettingsBackend(const QString &keyPath)
{
    return std::make_unique<RegistrySettingsBackend>(keyPath);
}

} // namespace orbivane
