// One error type for the whole program: a number, a description and the place it
// came from, as the error report shows them. Routines that let failures reach
// their caller throw it; trapped procedures catch it and report it.
#pragma once

#include <QString>

#include <stdexcept>

namespace orbivane {

// Error numbers the program raises or maps to. They keep the classic values so the
// error box reads as users and support staff know it.
namespace ErrorNumber {
constexpr int OutOfMemory = 7;
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int InvalidProcedureCall = 5;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int DllNotFound = 48;
constexpr int BufferTooSmall = 20476;
} // namespace ErrorNumber

class AppError : public std::runtime_error
{
public:
    AppError(int number, const QString &description, const QString &source = {});

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const QString &source() const { return m_source; }

    // An error with its usual description ("Overflow", "File not found" ...).
    static AppError standard(int number, const QString &source = {});

private:
    int m_number;
    QString m_description;
    QString m_source;
};

// The usual description of a standard error number; "Application-defined or
// object-defined error" for numbers without one.
QString standardErrorDescription(int number);

} // namespace orbivane
