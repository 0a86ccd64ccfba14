// Process launch and wait: open a command through the shell and hold the caller until
// the started process has ended, while the window keeps handling its events.
#pragma once

#include <QString>

#include <functional>

namespace orbivane {

// Opens command with the verb "open" in workingFolder and waits for the started
// process, letting pending window events run on every pass. A pass waits at most
// 100 ms and the wait ends the moment the process ends (also for a process whose exit
// code happens to be 259), so a process that ends at once hardly holds the caller.
//
// showCommand (in and out): a value outside 0 to 6 becomes 6, and the caller's variable
// keeps the replaced value.
//
// Result: the process's exit code (see ChildProcess::exitCode: 0 to 255, 128 + signal
// for a process ended by a signal, 0 when it cannot be read). After a failed launch the
// launch error's number plus -2147221504 (-2147221451 for a command file that does not
// exist). The shell's own error numbers (-2147220445 ...) already carry that base and
// the sum would not fit in 32 bits; they are given as they are, so that a failed
// launch never reads as exit code 0. Nothing is ever shown.
//
// errorOutputFile: for a hidden start, the file that takes the process's error output
// instead of the null device (see ShellOpen); empty for none.
//
// stopRequested, when set, is asked on every pass: once it answers true, the process
// and all it started are ended at once (ChildProcess::terminate) and the result is
// what the ended process gives.
qint32 RunAndWait(const QString &command, qint32 &showCommand, const QString &workingFolder,
                  const QString &errorOutputFile = {},
                  const std::function<bool()> &stopRequested = {});

// The result RunAndWait gives for a launch that failed with errorNumber.
qint32 LaunchFailureResult(qint64 errorNumber);

} // namespace orbivane
