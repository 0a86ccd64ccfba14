#include "apperror.h"

namespace orbivane {

AppError::AppError(int number, const QString &description, const QString &source)
    : std::runtime_error(description.toStdString())
    , m_number(number)
    , m_description(description)
    , m_source(source)
{
}

AppError AppError::standard(int number, const QString &source)
{
    return AppError(number, standardErrorDescription(number), source);
}

QString standardErrorDescription(int number)
{
    switch (number) {
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 6: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case 9: return QStringLiteral("Subscript out of range");
    case 13: return QStringLiteral("Type mismatch");
    case 48: return QStringLiteral("Error in loading DLL");
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 55: return QStringLiteral("File already open");
    case 57: return QStringLiteral("Device I/O error");
    case 58: return QStringLiteral("File already exists");
    case 61: return QStringLiteral("Disk full");
    case 67: return QStringLiteral("Too many files");
    case 70: return QStringLiteral("Permission denied");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    case 20476: return QStringLiteral("The FileName buffer is too small to store the selected file name(s)");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace orbivane
