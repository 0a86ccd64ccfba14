// INI file backend of the settings store (QSettings).
#include "settingsbackend.h"

#include "apperror.h"
#include "storefile.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace orbivane {

namespace {

const QString kSection = QStringLiteral("Orbivane");

class IniSettingsBackend final : public SettingsBackend
{
public:
    explicit IniSettingsBackend(QString filePath)
        : m_filePath(std::move(filePath))
    {
    }

    std::optional<QString> read(const QString &key) override
    {
        // A fresh QSettings per call re-reads the file when it changed on disk, so a
        // second copy of the program sees our writes and we see its writes.
        if (storeFileKind(m_filePath) == StoreFileKind::Other)
            return std::nullopt;
        QSettings settings(m_filePath, QSettings::IniFormat);
        return readFrom(settings, key);
    }

    void write(const QString &key, const QString &text) override
    {
        // Whatever stands in the file's place is left alone, not replaced.
        if (storeFileKind(m_filePath) == StoreFileKind::Other)
            throw AppError::standard(ErrorNumber::PathFileAccessError, m_filePath);
        QSettings settings(m_filePath, QSettings::IniFormat);
        const std::optional<QString> before = readFrom(settings, key);
        settings.setValue(sectionKey(key), text);
        settings.sync();
        if (settings.status() == QSettings::NoError)
            return;
        // QSettings keeps an unsaved value in its process-wide cache; put the old
        // one back so this process goes on reading what is really stored.
        if (before)
            settings.setValue(sectionKey(key), *before);
        else
            settings.remove(sectionKey(key));
        settings.sync();
        throw AppError::standard(ErrorNumber::PathFileAccessError, m_filePath);
    }

private:
    static QString sectionKey(const QString &key) { return kSection + u'/' + key; }

    static std::optional<QString> readFrom(QSettings &settings, const QString &key)
    {
        const QVariant value = settings.value(sectionKey(key));
        if (!value.isValid())
            return std::nullopt;
        // A hand-edited value with bare commas comes back as a list; it was one text.
        if (value.userType() == QMetaType::QStringList)
            return value.toStringList().join(QStringLiteral(", "));
        return value.toString();
    }

    QString m_filePath;
};

} // namespace

std::unique_ptr<SettingsBackend> makeIniSettingsBackend(const QString &filePath)
{
    return std::make_unique<IniSettingsBackend>(filePath);
}

} // namespace orbivane
