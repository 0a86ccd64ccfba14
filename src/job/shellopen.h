// Shell open: open a file the way a double click would, and turn the shell's failure
// codes into numbered errors with their texts.
//
// What "opening" means here:
//  - a command file (".bat", any letter case) holds one command line. It is read,
//    split into arguments by the double-quote rule (commandline.h) and its first
//    argument is started directly with the rest as arguments, in the default
//    directory - never through a shell, so no character of a file name is ever
//    interpreted. A bare program name is looked up on PATH, as a command line would.
//    The parameters are not handed on: a command line sees them only through
//    variables, which are not expanded here. A line that cannot be read (unbalanced
//    quote, several lines, nothing to start) is a bad format (11).
//  - an executable file is started directly, with the parameters split by the same rule.
//  - anything else, and any verb but "open", has no application associated (31):
//    opening documents and folders in the desktop belongs to the window, not here.
// A relative file name is taken from the default directory when one is given.
//
// The show command only decides whether the program is hidden (0): a hidden program
// gets no console, so its output goes to the null device. Any other value lets it
// write where this program writes.
#pragma once

#include "core/apperror.h"
#include "process.h"

#include <QString>

#include <optional>

namespace orbivane {

namespace ShowCommand {
constexpr int Hide = 0;
constexpr int ShowNormal = 1;
constexpr int Minimize = 6;
} // namespace ShowCommand

using WindowHandle = quintptr;

struct ShellOpenResult
{
    // The shell's result code: below 0 or above 32 means success.
    qint32 code = 0;
    // Set exactly when the code means failure: number, description and source.
    std::optional<AppError> error;
    // The show command the program was started with, after the rules applied.
    int showCommand = ShowCommand::ShowNormal;
    // The started process, for the caller to wait on.
    ChildProcess process;
};

// Opens file with verb. A file text containing ".EXE" (any letter case, anywhere, also
// in a folder name) is always started hidden. With neither parameters nor a default
// directory the show command is not used and the program is shown normally.
// ownerWindow would parent a shell dialog; none is ever shown here.
// errorOutputFile: for a hidden program, the file that takes its error output instead of
// the null device (ProcessStart::errorOutputFile); empty for none.
ShellOpenResult ShellOpen(const QString &file, qint32 showCommand, const QString &parameters,
                          const QString &defaultDirectory, const QString &verb,
                          WindowHandle ownerWindow = 0, const QString &errorOutputFile = {});

// The error for a failure code from 0 to 32, as the failure table gives it.
AppError ShellOpenError(qint32 code);

// "<program name>.GShell": the source of every shell-open error.
QString ShellErrorSource();

} // namespace orbivane
