// POSIX side of the process seam (process.h): posix_spawn to start, a pidfd to wait.
#include "process.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

extern char **environ;

namespace orbivane {

struct ChildProcess::State
{
    pid_t pid = -1;
    int pidfd = -1; // -1 when the kernel offers none; then the wait polls waitpid
};

namespace {

bool isFolder(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QByteArray folderPartOf(const QByteArray &program, const QByteArray &workingFolder)
{
    QByteArray path = program;
    if (!path.startsWith('/') && !workingFolder.isEmpty())
        path = workingFolder + '/' + path;
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

int shellCodeFor(int err, const ProcessStart &request, const QByteArray &workingFolder)
{
    switch (err) {
    case ENOENT:
        if (request.program.contains('/')
            && !isFolder(folderPartOf(request.program, workingFolder)))
            return ShellCode::PathNotFound;
        return ShellCode::FileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return ShellCode::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR: return ShellCode::AccessDenied;
    case ENOMEM:
    case E2BIG:
    case EAGAIN:
    case EMFILE:
    case ENFILE: return ShellCode::OutOfMemory;
    case ENOEXEC:
    case ELIBBAD: return ShellCode::BadFormat;
    case ETXTBSY: return ShellCode::SharingViolation;
    default: return ShellCode::InvalidFunction;
    }
}

int exitCodeFrom(const siginfo_t &info)
{
    if (info.si_code == CLD_EXITED)
        return info.si_status & 0xff;
    return 128 + info.si_status; // killed or dumped by signal si_status
}

// Reaps a child nobody waits for any more, off the caller's thread.
void reapInBackground(pid_t pid, int pidfd)
{
    std::thread([pid, pidfd] {
        if (pidfd >= 0) {
            siginfo_t info{};
            while (::waitid(P_PIDFD, id_t(pidfd), &info, WEXITED) != 0 && errno == EINTR) {
            }
            ::close(pidfd);
        } else {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }).detach();
}

class SpawnSetup
{
public:
    SpawnSetup()
    {
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup()
    {
        ::posix_spawn_file_actions_destroy(&actions);
        ::posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup &) = delete;
    SpawnSetup &operator=(const SpawnSetup &) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

// The program and its arguments, each a string the child's argv can hold; nullopt
// when one has a NUL in it.
std::optional<std::vector<QByteArray>> argumentsOf(const ProcessStart &request)
{
    std::vector<QByteArray> storage;
    storage.reserve(size_t(request.arguments.size()) + 1);
    storage.push_back(request.program);
    for (const QByteArray &argument : request.arguments) {
        if (argument.contains('\0'))
            return std::nullopt;
        storage.push_back(argument);
    }
    return storage;
}

// Input never comes from our terminal; a hidden program writes nowhere but to its
// error output file, when one could be opened.
void redirectStandardStreams(SpawnSetup &setup, bool hidden, int errorOutput)
{
    ::posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    if (hidden) {
        ::posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
        if (errorOutput >= 0)
            ::posix_spawn_file_actions_adddup2(&setup.actions, errorOutput, 2);
        else
            ::posix_spawn_file_actions_addopen(&setup.actions, 2, "/dev/null", O_WRONLY, 0);
    }
}

// The child starts with a clean signal state, whatever this program blocks or ignores,
// in its own process group, so that terminate() reaches whatever it starts too.
void startInCleanState(SpawnSetup &setup)
{
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal :
         {SIGPIPE, SIGXFSZ, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGCHLD, SIGALRM, SIGUSR1, SIGUSR2})
        sigaddset(&defaults, signal);
    ::posix_spawnattr_setsigmask(&setup.attributes, &none);
    ::posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
    ::posix_spawnattr_setpgroup(&setup.attributes, 0);
    ::posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF
                                                      | POSIX_SPAWN_SETPGROUP);
}

} // namespace

struct ProcessStarter
{
    static StartOutcome start(const ProcessStart &request)
    {
        StartOutcome outcome;
        if (request.program.isEmpty() || request.program.contains('\0')) {
            outcome.shellCode = ShellCode::FileNotFound;
            return outcome;
        }
        const QByteArray workingFolder = QFile::encodeName(request.workingFolder);
        if (!workingFolder.isEmpty() && !isFolder(workingFolder)) {
            outcome.shellCode = ShellCode::PathNotFound;
            return outcome;
        }

        std::optional<std::vector<QByteArray>> storage = argumentsOf(request);
        if (!storage) {
            outcome.shellCode = ShellCode::BadFormat;
            return outcome;
        }
        std::vector<char *> argv;
        argv.reserve(storage->size() + 1);
        for (QByteArray &argument : *storage)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        SpawnSetup setup;
        // Opened here rather than by the spawn, so a file that cannot be opened only
        // costs the messages, never the start. Closed again once the child has its copy.
        int errorOutput = -1;
        if (request.hidden && !request.errorOutputFile.isEmpty()) {
            errorOutput = ::open(QFile::encodeName(request.errorOutputFile).constData(),
                                 O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        }
        const auto closeErrorOutput = qScopeGuard([errorOutput] {
            if (errorOutput >= 0)
                ::close(errorOutput);
        });
        redirectStandardStreams(setup, request.hidden, errorOutput);
        ::posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
        if (!workingFolder.isEmpty())
            ::posix_spawn_file_actions_addchdir_np(&setup.actions, workingFolder.constData());

        startInCleanState(setup);

        pid_t pid = -1;
        const bool searchPath = !request.program.contains('/');
        const int err = searchPath ? ::posix_spawnp(&pid, argv[0], &setup.actions,
                                                    &setup.attributes, argv.data(), environ)
                                   : ::posix_spawn(&pid, argv[0], &setup.actions, &setup.attributes,
                                                   argv.data(), environ);
        if (err != 0) {
            outcome.shellCode = shellCodeFor(err, request, workingFolder);
            return outcome;
        }

        outcome.process.m_state = std::make_unique<ChildProcess::State>();
        outcome.process.m_state->pid = pid;
        // The child cannot be reaped before we wait, so its pid still names it here.
        // (glibc's own wrapper lacks C linkage in some versions, so the call is made directly.)
        outcome.process.m_state->pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
        outcome.shellCode = ShellCode::Started;
        return outcome;
    }
};

StartOutcome StartProcess(const ProcessStart &request)
{
    return ProcessStarter::start(request);
}

QByteArray ProcessStartText(const QString &text)
{
    return QFile::encodeName(text);
}

// Here, where State is complete: a constructor may have to destroy its members.
ChildProcess::ChildProcess() = default;

ChildProcess::ChildProcess(ChildProcess &&other) noexcept = default;

ChildProcess::~ChildProcess()
{
    if (!m_state)
        return;
    if (m_ended) {
        if (m_state->pidfd >= 0)
            ::close(m_state->pidfd);
        return;
    }
    reapInBackground(m_state->pid, m_state->pidfd);
}

qint64 ChildProcess::idOf(const State &state)
{
    return qint64(state.pid);
}

std::optional<int> ChildProcess::awaitEnd(State &s, int timeoutMs)
{
    siginfo_t info{};
    if (s.pidfd >= 0) {
        pollfd watched{s.pidfd, POLLIN, 0};
        const int ready = ::poll(&watched, 1, timeoutMs);
        if (ready == 0 || (ready < 0 && errno == EINTR))
            return std::nullopt;
        if (ready > 0) {
            // Readable means ended.
            if (::waitid(P_PIDFD, id_t(s.pidfd), &info, WEXITED | WNOHANG) != 0)
                return 0; // reaped elsewhere (SIGCHLD ignored): the status is gone
            if (info.si_pid == 0)
                return std::nullopt;
            return exitCodeFrom(info);
        }
        // The pidfd cannot be watched: go on with the plain wait below.
        ::close(s.pidfd);
        s.pidfd = -1;
    }

    // Without a pidfd: look every few milliseconds, so the wait still ends promptly.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const int result = ::waitid(P_PID, id_t(s.pid), &info, WEXITED | WNOHANG);
        if (result == 0 && info.si_pid != 0)
            return exitCodeFrom(info);
        if (result != 0 && errno != EINTR)
            return 0;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void ChildProcess::endAll(State &state)
{
    // The child leads its own group; until it is reaped its pid cannot name another.
    // Members that outlived it may still run, so the group is signalled, not the pid.
    ::kill(-state.pid, SIGKILL);
}

} // namespace orbivane
