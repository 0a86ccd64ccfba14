// Quoting for a Windows command line: a started program gets one text and splits it
// into arguments itself, so every argument is written the way that split gives it back
// unchanged. Plain text work, built on every platform so the rules are tested
// everywhere; the Win32 process seam uses it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orbivane {

// argument in double quotes, so that the Microsoft C runtime's split (and
// CommandLineToArgvW) reads back exactly argument: a double quote inside becomes \",
// and the backslashes in front of a double quote, or at the very end, are doubled;
// any other backslash stays as it is. Blanks, "&", "%", "^" and the like need nothing
// here: a program's split gives them no meaning.
QString QuotedProgramArgument(const QString &argument);

// The text that cmd.exe gets after "/c" to run a command script with arguments, so
// that none of the arguments' characters is read by cmd.exe: each argument is quoted
// as for a program (the script hands them on to one), which keeps "&", "|", "<", ">",
// "^" and blanks inside quotes literal. Nothing for an argument cmd.exe cannot be made
// to take literally: one with a "%" (cmd.exe expands "%NAME%" even inside quotes, and
// a script that hands its arguments on expands them again; no escape holds across
// versions of cmd.exe), a double quote (it would end the quoted stretch), a line break
// or a NUL; the same for a script path with "%", a double quote or a NUL. The caller
// then starts nothing.
std::optional<QString> CommandScriptLine(const QString &script, const QStringList &arguments);

} // namespace orbivane
