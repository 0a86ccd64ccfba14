// Quoting for a Windows command line: a started program gets one text and splits it
// into arguments itself, so every argument is written the way that split gives it back
// unchanged. Plain text work, built on every platform so the rules are tested
// everywhere; the Win32 process seam uses it.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace orbivane {

// argument in double quotes, so that the Microsoft C runtime's split (and
// CommandLineToArgvW) reads back exactly argument: a double quote inside becomes \",
// and the backslashes in front of a double quote, or at the very end, are doubled;
// any other backslash stays as it is. Blanks, "&", "%", "^" and the like need nothing
// here: a program's split gives them no meaning.
QString QuotedProgramArgument(const QString &argument);

// How the cmd.exe at hand treats a "%" on the way from the line after "/c", through a
// command script that hands its arguments on with "%*", to the program.
enum class ScriptExpansion {
    // Windows' own cmd.exe: the line after "/c" has "%NAME%" replaced where NAME is a
    // variable (of the environment, or one of cmd.exe's own such as CD or DATE) and
    // every other "%" left as it is; what "%*" hands on is not expanded again.
    Once,
    // Wine's cmd.exe: what "%*" hands on is expanded again as a script's own text, so
    // every "%" may change: "%%" becomes "%", a lone "%" is dropped, "%NAME%" of an
    // unknown name vanishes and "%~dp0" becomes the script's folder.
    Twice,
};

// True when cmd.exe, expanding as given, may change text in line. Once: two "%"
// enclose at least one character, since any such stretch (even one that spans
// arguments) can name a variable; a single "%" and "%%" stay. Twice: any "%".
bool cmdMayExpand(QStringView line, ScriptExpansion expansion);

// The text that cmd.exe gets after "/c" to run a command script with arguments, so
// that none of the arguments' characters is read by cmd.exe: each argument is quoted
// as for a program (the script hands them on to one), which keeps "&", "|", "<", ">",
// "^" and blanks inside quotes literal. Nothing when an argument cannot be taken
// literally: the arguments together hold a "%" that cmd.exe may expand
// (cmdMayExpand), or one holds a double quote (it would end the quoted stretch), a
// line break or a NUL; the same for a script path with "%", a double quote or a NUL.
// The caller then starts nothing.
std::optional<QString> CommandScriptLine(const QString &script, const QStringList &arguments,
                                         ScriptExpansion expansion);

} // namespace orbivane
