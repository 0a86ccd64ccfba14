// The process seam: start a program directly and wait for it to end.
//
// A program is started with its arguments exactly as given: no shell sees them, so no
// character of a file name is ever interpreted. Failures come back as the shell's
// classic result codes, so that the shell-open layer above can turn them into its
// numbered errors without knowing the platform. process_posix.cpp implements this on
// POSIX (posix_spawn, pidfd), process_win.cpp on Windows (ShellExecuteExW, or
// CreateProcessW when the error output goes to a file; a command script runs in cmd.exe
// with every argument quoted so that cmd.exe reads none of its characters).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include "argumentquoting.h"
#endif

namespace orbivane {

// The shell's classic result codes; above 32 means success.
namespace ShellCode {
constexpr int OutOfResources = 0;
constexpr int InvalidFunction = 1; // any failure without a better code
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int AccessDenied = 5;
constexpr int OutOfMemory = 8;
constexpr int BadFormat = 11;
constexpr int SharingViolation = 26;
constexpr int AssociationIncomplete = 27;
constexpr int DdeTimeout = 28;
constexpr int DdeFailed = 29;
constexpr int DdeBusy = 30;
constexpr int NoAssociation = 31;
constexpr int DllNotFound = 32;
constexpr int Started = 42;
} // namespace ShellCode

struct ProcessStart
{
    // A path (relative ones are taken from the working folder) or a bare name, which
    // is looked up on PATH as a command line would. On Windows, program and arguments
    // are UTF-8 texts.
    QByteArray program;
    // The arguments after the program name, each passed as one intact argument.
    QList<QByteArray> arguments;
    // The started program's current folder; empty for the caller's own.
    QString workingFolder;
    // Hidden: the program gets no console, so its output goes to the null device.
    // Otherwise it writes where the caller writes. Input is never the caller's.
    bool hidden = false;
    // Hidden only: when set, the program's error output goes to this file (created, or
    // emptied) instead of the null device, so the caller can read why it failed. A file
    // that cannot be opened falls back to the null device; it never stops the start.
    QString errorOutputFile;
};

// A started child process. Move-only. A child that is let go before it has ended is
// waited for in the background, so it never lingers as a zombie.
class ChildProcess
{
public:
    ChildProcess();
    ~ChildProcess();
    ChildProcess(ChildProcess &&other) noexcept;
    ChildProcess &operator=(ChildProcess &&other) noexcept;
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    bool isStarted() const;
    qint64 id() const;

    // Waits at most timeoutMs milliseconds for the process to end and returns as soon
    // as it does. True once it has ended; then exitCode() holds its result.
    bool waitForEnd(int timeoutMs);

    // The exit status (0 to 255; a status above 255 arrives as its low byte, as POSIX
    // keeps only that). A process ended by a signal gives 128 + the signal number, as
    // shells report it, so it never reads as success. 0 when the status could not be
    // read (the process was reaped elsewhere). On Windows the whole 32-bit exit code, as
    // a signed number (a crashed program's status code is negative).
    int exitCode() const;

    // Ends the process at once, together with every process it started that is still
    // running (its process group on POSIX, its job object on Windows), so that a
    // stopped run leaves nothing of its own behind. waitForEnd then sees the end.
    void terminate();

private:
    // What the platform keeps of a started process.
    struct State;
    friend struct ProcessStarter;

    // The platform's part of the seam. The exit code once the process has ended
    // (within timeoutMs), nothing while it still runs.
    static std::optional<int> awaitEnd(State &state, int timeoutMs);
    // Ends the process and every process it started.
    static void endAll(State &state);
    static qint64 idOf(const State &state);

    std::unique_ptr<State> m_state;
    bool m_ended = false;
    int m_exitCode = 0;
};

struct StartOutcome
{
    int shellCode = ShellCode::InvalidFunction; // ShellCode::Started, or a failure code
    ChildProcess process; // started only on success
};

// Starts the program. A missing working folder gives PathNotFound; a missing program
// FileNotFound (PathNotFound when its folder is missing); a program that may not be
// run AccessDenied; one the system cannot run BadFormat; one being written
// SharingViolation; exhausted resources OutOfMemory.
StartOutcome StartProcess(const ProcessStart &request);

// A path or an argument as ProcessStart takes it: UTF-8 on Windows, the file system's
// bytes on POSIX.
QByteArray ProcessStartText(const QString &text);

#ifdef Q_OS_WIN
// How the cmd.exe that runs command scripts here expands a "%" they hand on: Twice
// under Wine, whose cmd.exe expands what "%*" gives again, Once on Windows itself.
ScriptExpansion commandScriptExpansion();
#endif

} // namespace orbivane
