// One error type for the whole program: a number, a description and the place it
// came from, as the error report shows them. Routines that let failures reach
// their caller throw it; trapped procedures catch it and report it.
#pragma once

#include "errornumbers.h"

#include <QString>

#include <stdexcept>

namespace orbivane {

class AppError : public std::runtime_error
{
public:
    AppError(int number, const QString &description, const QString &source = {});

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const QString &source() const { return m_source; }

    // An error with its usual description ("Overflow", "File not found" ...).
    static AppError standard(int number, const QString &source = {});
    // An error of the table in errornumbers.h, with its description.
    explicit AppError(const ErrorCode &code, const QString &source = {});

private:
    int m_number;
    QString m_description;
    QString m_source;
};

// The usual description of a standard error number; "Application-defined or
// object-defined error" for numbers without one.
QString standardErrorDescription(int number);

} // namespace orbivane
