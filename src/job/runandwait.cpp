/*
 * Launches a command through the shell and holds the caller until the process ends, keeping window
 * events running between waits; a failed launch becomes a negative result instead.
 */
#include "runandwait.h"

#include "core/eventpump.h"
#include "shellopen.h"

#include <limits>

namespace orbivane {

namespace {
constexpr int kPassMs = 100;
}

qint32 LaunchFailureResult(qint64 errorNumber)
{
    // Shifts the launch error into a negative result, e.g. 53 gives -2147221451; the check below
    // catches numbers already below the base.
    const qint64 sum = errorNumber - 2147221504LL;
    if (sum >= std::numeric_limits<qint32>::min())
        return qint32(sum);
    // Numbers that already carry the base: adding it again overflows, and 0 would
    // read as success.
    return qint32(errorNumber);
}

qint32 RunAndWait(const QString &command, qint32 &showCommand, const QString &workingFolder,
                  const QString &errorOutputFile, const std::function<bool()> &stopRequested)
{
    if (showCommand < 0 || showCommand > 6)
        showCommand = ShowCommand::Minimize;

    ShellOpenResult opened = ShellOpen(command, showCommand, QString(), workingFolder,
                                       QStringLiteral("open"), 0, errorOutputFile);
    if (opened.error)
        return LaunchFailureResult(opened.error->number());
    // A launch that started no process is reported as exit code 0.
    if (!opened.process.isStarted())
        return 0;

    bool terminated = false;
    do {
        PumpEvents();
        // Terminates only once, then keeps looping until the ended process is actually gone.
        if (!terminated && stopRequested && stopRequested()) {
            opened.process.terminate();
            terminated = true;
        }
    } while (!opened.process.waitForEnd(kPassMs));
    return opened.process.exitCode();
}

} // namespace orbivane
