// Console tool invocation: one file is rotated by the console tool, started through a
// one-line batch file in the work copy of the tool folder.
//
// The work copy is work folder + "/java" (made by the rotation run); it holds the tool
// (the marker file), its start script run-console.bat and the last executor.bat written.
#pragma once

#include "core/errortrap.h"
#include "rules/exitcodes.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace orbivane {

inline constexpr char16_t kToolFolderName[] = u"java";
inline constexpr char16_t kConsoleToolMarker[] = u"pdfsam-console-2.3.1e.jar";
inline constexpr char16_t kStartScriptName[] = u"run-console.bat";
inline constexpr char16_t kBatchFileName[] = u"executor.bat";

// The files of the tool folder that running the tool relies on. On Windows the marker
// is only a note: the start script runs the tool program beside it, whose .exe name
// lets cmd.exe start it. Elsewhere the tool starts its OCR helper from its own folder
// when a scan is to be judged upright.
#ifdef Q_OS_WIN
inline constexpr char16_t kConsoleToolProgram[] = u"orbivane-rotate.exe";
inline constexpr const char16_t *kToolFiles[] = {kConsoleToolMarker, kStartScriptName,
                                                 kConsoleToolProgram};
#else
inline constexpr char16_t kUprightJudgeProgram[] = u"orbivane-judge";
inline constexpr const char16_t *kToolFiles[] = {kConsoleToolMarker, kStartScriptName,
                                                 kUprightJudgeProgram};
#endif

// The batch line for one file:
//   "<work folder>/java/run-console.bat" -f "<input>" -r "<rule>" -o "<output>" rotate
// or, for a result saved under another name than the input's,
//   ... -o "<output>" -n "<output name>" rotate
// where the rule is "all:<rotation>" unless the file's row has choices of its own
// (rowchoice.h).
// The work folder is kept as given. Input and output folder get the "/" separator;
// on POSIX that leaves them as they are, since a "\" in a POSIX name is a name
// character. A double quote inside any quoted piece is doubled, so that every piece
// reaches the tool as one intact argument.
QString ConsoleToolCommandLine(const QString &workFolder, const QString &inputPath,
                               const QString &outputFolder, const QString &rule,
                               const QString &outputName = {});

// Why the tool cannot be handed a file at path, with an output folder and a name for
// the result, on this platform: on Windows cmd.exe runs the start script and may
// expand a "%" in its arguments even in quotes (cmdMayExpand, as this system's cmd.exe
// does), so such a name cannot reach the tool unchanged. Empty when it can (always on
// POSIX).
QString ToolArgumentProblem(const QString &path, const QString &outputFolder = {},
                            const QString &outputName = {});

// Rotates inputPath by rule into outputFolder: composes the batch line (steps
// ToolStartScript, ToolCommandLine), deletes work folder + "/java/executor.bat" quietly
// (DeleteBatchFile), writes the line as its whole content with no terminator (WriteBatchFile) and
// runs it hidden with the work copy as working folder, waiting until it ends (RunTool). Each step
// runs under trap, so a failure is reported with its step number and the next step goes on.
//
// Returns RunAndWait's result: the tool's exit code (rules/exitcodes.h), 128 + signal for
// a tool ended by a signal, or a negative launch-failure result (-2147221451 when the
// batch file is missing). When the batch file could not be written, a batch
// file left from before is never run: the result is that of a missing batch file.
// Nothing when the RunTool step itself failed (reported).
//
// stopRequested, when set, is asked while the tool runs; once it answers true the tool
// is ended at once (RunAndWait), leaving its file as it was, since it puts a result in
// place only whole.
//
// errorOutputFile, when set, takes the tool's error output (its one-line reason) instead
// of the null device; the batch line stays exactly as above.
//
// A rule with anything but the rule language's characters (IsPlainRuleText) is never
// written into a batch line: nothing runs, and the result is nothing.
std::optional<qint32> InvokeConsoleTool(const QString &inputPath, const QString &outputFolder,
                                        const QString &rule, ErrorTrap &trap,
                                        const QString &errorOutputFile = {},
                                        const std::function<bool()> &stopRequested = {},
                                        const QString &outputName = {});

} // namespace orbivane
