// Frozen identifiers: the error numbers the program raises or maps to, with the
// description the error box shows for each.
//
// They keep the classic values and texts so the error box reads as users and support
// staff know it. Values never change; add new ones at the end of their table.
#pragma once

#include <QtGlobal>

namespace orbivane {

// An error number with its usual description; it reads as the number where one is
// expected (comparisons, AppError's number).
struct ErrorCode
{
    int number;
    const char16_t *description;
    constexpr operator int() const { return number; }
};

namespace ErrorNumber {
inline constexpr ErrorCode InvalidProcedureCall{5, u"Invalid procedure call or argument"};
inline constexpr ErrorCode Overflow{6, u"Overflow"};
inline constexpr ErrorCode OutOfMemory{7, u"Out of memory"};
inline constexpr ErrorCode SubscriptOutOfRange{9, u"Subscript out of range"};
inline constexpr ErrorCode TypeMismatch{13, u"Type mismatch"};
inline constexpr ErrorCode DllNotFound{48, u"Error in loading DLL"};
inline constexpr ErrorCode BadFileName{52, u"Bad file name or number"};
inline constexpr ErrorCode FileNotFound{53, u"File not found"};
inline constexpr ErrorCode FileAlreadyOpen{55, u"File already open"};
inline constexpr ErrorCode DeviceIoError{57, u"Device I/O error"};
inline constexpr ErrorCode FileAlreadyExists{58, u"File already exists"};
inline constexpr ErrorCode DiskFull{61, u"Disk full"};
inline constexpr ErrorCode TooManyFiles{67, u"Too many files"};
inline constexpr ErrorCode PermissionDenied{70, u"Permission denied"};
inline constexpr ErrorCode PathFileAccessError{75, u"Path/File access error"};
inline constexpr ErrorCode PathNotFound{76, u"Path not found"};
inline constexpr ErrorCode BufferTooSmall{
    20476, u"The FileName buffer is too small to store the selected file name(s)"};
// Raised by single components, with their own texts; not standard errors.
inline constexpr ErrorCode InvalidFileFormat{321, u"Invalid file format"};
inline constexpr ErrorCode ComponentNotCreated{429, u"ActiveX component can't create object"};
inline constexpr ErrorCode InvalidPicture{481, u"Invalid picture"};
inline constexpr ErrorCode IndexOutOfBounds{35600, u"Index out of bounds"};
// The description of any number the tables do not know.
inline constexpr ErrorCode ApplicationDefined{0, u"Application-defined or object-defined error"};
} // namespace ErrorNumber

// The standard errors: AppError::standard and standardErrorDescription know these.
inline constexpr ErrorCode kStandardErrors[] = {
    ErrorNumber::InvalidProcedureCall, ErrorNumber::Overflow,
    ErrorNumber::OutOfMemory,          ErrorNumber::SubscriptOutOfRange,
    ErrorNumber::TypeMismatch,         ErrorNumber::DllNotFound,
    ErrorNumber::BadFileName,          ErrorNumber::FileNotFound,
    ErrorNumber::FileAlreadyOpen,      ErrorNumber::DeviceIoError,
    ErrorNumber::FileAlreadyExists,    ErrorNumber::DiskFull,
    ErrorNumber::TooManyFiles,         ErrorNumber::PermissionDenied,
    ErrorNumber::PathFileAccessError,  ErrorNumber::PathNotFound,
    ErrorNumber::BufferTooSmall,
};

// The shell's open errors: the shell's result code, the error number it is raised as
// and the text shown. kUnlistedShellError stands for the shell's own number of that
// code (ShellErrorBase + 1048 + code).
inline constexpr qint32 kShellErrorBase = -2147221504;
inline constexpr int kUnlistedShellError = -1;
struct ShellError
{
    qint32 shellCode;
    int number;
    const char16_t *description;
};
inline constexpr ShellError kShellErrors[] = {
    {0, ErrorNumber::OutOfMemory, u"Out of memory"},
    {2, ErrorNumber::FileNotFound, u"File not found"},
    {3, ErrorNumber::PathNotFound, u"Path not found"},
    {5, ErrorNumber::PathFileAccessError, u"Path/file access error"},
    {8, ErrorNumber::OutOfMemory, u"Out of memory"},
    {11, kUnlistedShellError, u"The executable file is invalid or corrupt"},
    {26, ErrorNumber::PathFileAccessError, u"A sharing violation occurred."},
    {27, kUnlistedShellError, u"This file type does not have a valid file association."},
    {28, 286, u"The file could not be opened due to time out. Please try again in a moment."},
    {29, 285,
     u"The file could not be opened because the DDE transaction failed. Please try again in a "
     u"moment."},
    {30, 285,
     u"The file could not be opened because the target application is busy. Please try again in "
     u"a moment."},
    {31, kUnlistedShellError, u"No application is associated with this file type."},
    {32, ErrorNumber::DllNotFound, u"The specified dynamic-link library was not found."},
};
inline constexpr char16_t kShellErrorOtherText[] =
    u"An error occurred occurred whilst trying to open or print the selected file.";

} // namespace orbivane
