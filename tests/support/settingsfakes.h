// Settings backends for tests: one kept in memory, and a wrapper around any backend
// whose writes can be made to fail as a full or read-only disk makes them fail.
#pragma once

#include "core/apperror.h"
#include "core/errornumbers.h"
#include "core/settingsbackend.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace orbivane::testing {

class MemorySettingsBackend final : public SettingsBackend
{
public:
    std::optional<QString> read(const QString &key) override
    {
        const auto it = m_values.find(key);
        return it == m_values.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    void write(const QString &key, const QString &text) override { m_values[key] = text; }

private:
    std::map<QString, QString> m_values;
};

class FailableSettingsBackend final : public SettingsBackend
{
public:
    // Writes fail with `failure` while failWrites is set.
    FailableSettingsBackend(std::unique_ptr<SettingsBackend> inner, int failure)
        : m_inner(std::move(inner))
        , m_failure(failure)
    {
    }
    std::optional<QString> read(const QString &key) override { return m_inner->read(key); }
    void write(const QString &key, const QString &text) override
    {
        if (failWrites)
            throw AppError::standard(m_failure);
        m_inner->write(key, text);
    }
    bool failWrites = false;

private:
    std::unique_ptr<SettingsBackend> m_inner;
    int m_failure;
};

} // namespace orbivane::testing
