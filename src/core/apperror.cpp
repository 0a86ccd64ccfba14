/*
 * Builds AppError values. The description is kept as given and also becomes the std::runtime_error
 * message, so what() reads the same text. A standard number gets its description from a linear
 * search of kStandardErrors.
 */
#include "apperror.h"

namespace orbivane {

AppError::AppError(int number, const QString &description, const QString &source)
    : std::runtime_error(description.toStdString())
    , m_number(number)
    , m_description(description)
    , m_source(source)
{
}

AppError::AppError(const ErrorCode &code, const QString &source)
    : AppError(code.number, QString::fromUtf16(code.description), source)
{
}

AppError AppError::standard(int number, const QString &source)
{
    return AppError(number, standardErrorDescription(number), source);
}

QString standardErrorDescription(int number)
{
    for (const ErrorCode &code : kStandardErrors) {
        if (code.number == number)
            return QString::fromUtf16(code.description);
    }
    // Any number not in the table, 0 included, falls back to the application-defined text.
    return QString::fromUtf16(ErrorNumber::ApplicationDefined.description);
}

} // namespace orbivane
