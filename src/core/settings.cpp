#include "settings.h"

#include "apperror.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

namespace orbivane {

SettingsStore::SettingsStore(const QString &settingsFile)
    : m_backend(makeIniSettingsBackend(settingsFile))
{
}

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend)
    : m_backend(std::move(backend))
{
}

QString SettingsStore::currentUserSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Quillmark.ini");
}

SettingsStore SettingsStore::forCurrentUser()
{
#ifdef Q_OS_WIN
    return SettingsStore(makeRegistrySettingsBackend(QString::fromUtf16(kUserSettingsKey)));
#else
    return SettingsStore(currentUserSettingsFile());
#endif
}

QString SettingsStore::ReadSetting(const QString &key, const QString &defaultText) const
{
    return m_backend->read(key).value_or(defaultText);
}

void SettingsStore::WriteSetting(const QString &key, const QString &text)
{
    m_backend->write(key, text);
}

namespace {

// Stored numbers are signed 16-bit.
constexpr double kSmallestStoredNumber = -32768.0;
constexpr double kLargestStoredNumber = 32767.0;

// The number forms a reader accepts: optional sign, digits with an optional
// decimal point, an optional exponent; blanks around it are ignored.
std::optional<double> parseNumber(const QString &text, bool *tooLarge)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    *tooLarge = false;
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        *tooLarge = true; // the syntax is a number, only its size is out of reach
        return std::nullopt;
    }
    return value;
}

} // namespace

int SettingToInteger(const QString &text)
{
    bool tooLarge = false;
    const std::optional<double> value = parseNumber(text, &tooLarge);
    if (!value)
        throw AppError::standard(tooLarge ? ErrorNumber::Overflow : ErrorNumber::TypeMismatch);
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(*value);
    if (rounded < kSmallestStoredNumber || rounded > kLargestStoredNumber)
        throw AppError::standard(ErrorNumber::Overflow);
    return static_cast<int>(rounded);
}

bool SettingToBoolean(const QString &text)
{
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool tooLarge = false;
    const std::optional<double> value = parseNumber(text, &tooLarge);
    if (!value)
        throw AppError::standard(tooLarge ? ErrorNumber::Overflow : ErrorNumber::TypeMismatch);
    // The numbers a truth value was ever stored as are small: a huge one is damage,
    // not a choice.
    if (std::nearbyint(*value) < kSmallestStoredNumber
        || std::nearbyint(*value) > kLargestStoredNumber)
        throw AppError::standard(ErrorNumber::Overflow);
    return *value != 0.0;
}

QString BooleanSettingText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace orbivane
