/*
 * Starts a helper program and keeps it bounded. start turns argv and the environment into char
 * pointer arrays before fork, makes close-on-exec pipes (the stdout pipe only when no outputFd is
 * given), and the child in becomeChild forms its own group, sets its limits, wires descriptors 0
 * to 3 and execs. The parent's writes and reads wait through ready, which stops at the deadline or
 * once the processor time read from /proc passes m_processorLimit. readLine keeps bytes read past
 * a line in m_pending, and read takes those first. finishedCleanly, kill, the destructor and move
 * assignment all end in release, which closes both pipe ends and clears m_pending.
 */
#include "console/limitedchild.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace orbivane::console {
namespace {

// Milliseconds left until the deadline, clamped to 0..60000 so poll gets an int timeout that is
// never negative; a deadline already passed gives 0.
int millisecondsUntil(Deadline deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 60'000));
}

// How often a waiting tool looks at the processor time its child has used.
constexpr int processorCheckMilliseconds = 50;

// Processor time (user and system) `pid` has used so far; -1 when it cannot be read.
std::chrono::milliseconds processorTimeOf(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::chrono::milliseconds(-1);
    char text[1024];
    // One read of at most 1023 bytes, which leaves room for the terminating zero written below.
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0)
        return std::chrono::milliseconds(-1);
    text[got] = '\0';
    // The fields after the program's name (which may hold anything, up to its last
    // ')'): state is the first, utime and stime the 12th and 13th.
    const char *field = std::strrchr(text, ')');
    long long ticks[2] = {};
    // At step k the space found comes just before field k+1 after the name, so steps 11 and 12
    // land on utime and stime. A text cut short leaves field null, and the time then counts as
    // unreadable.
    for (int index = 0; field && index < 13; ++index) {
        field = std::strchr(field + 1, ' ');
        if (field && index >= 11)
            ticks[index - 11] = std::atoll(field + 1);
    }
    if (!field)
        return std::chrono::milliseconds(-1);
    // Clock ticks per second, read once. For example, 150 user plus 50 system ticks at 100 per
    // second give 2000 ms. The max keeps a failed sysconf, which returns -1, from being used as
    // the divisor.
    static const long perSecond = ::sysconf(_SC_CLK_TCK);
    return std::chrono::milliseconds((ticks[0] + ticks[1]) * 1000 / std::max(perSecond, 1L));
}

// Marks fd as -1 after closing it, so a second call does nothing.
void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Everything the child needs after fork, prepared before it: between fork and exec a
// threaded process may only make system calls.
struct Prepared
{
    std::vector<char *> argv;
    std::vector<char *> envp;
};

// Runs only in the forked child and never returns. Any failed step ends the child with status 127,
// the status a failed execve also gives, so the parent sees it as not finished cleanly. On Linux,
// a parent that died before prctl took effect no longer matches getppid, and the child leaves at
// once.
[[noreturn]] void becomeChild(const LimitedChild::Setup &setup, const Prepared &prepared,
                              pid_t parent, int stdinFd, int stdoutFd)
{
    ::setpgid(0, 0);
#ifdef __linux__
    // The child's only guard against a tool killed outright: no process outlives it.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
        ::_exit(127);
#else
    (void)parent;
#endif
    // The child inherits the signal mask of the thread that forked it; clearing the mask starts
    // the new program with no signal blocked.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Soft and hard limits are set equal, so the program cannot raise them again. A 0 in Setup
    // means no limit and is skipped.
    if (setup.addressSpaceBytes != 0) {
        const rlimit limit{setup.addressSpaceBytes, setup.addressSpaceBytes};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(127);
    }
    if (setup.fileSizeBytes != 0) {
        const rlimit limit{setup.fileSizeBytes, setup.fileSizeBytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(127);
    }
    // The pipe ends carry O_CLOEXEC, but dup2 does not copy that flag, so these copies on 0 and 1
    // survive execve.
    if (::dup2(stdinFd, 0) < 0 || ::dup2(stdoutFd, 1) < 0)
        ::_exit(127);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null < 0 || ::dup2(null, 2) < 0)
        ::_exit(127);
    // The highest descriptor that survives: 2 without an inputFd, 3 with one.
    int highestKept = 2;
    if (setup.inputFd >= 0) {
        // dup2 of a descriptor onto itself would leave close-on-exec set, so when inputFd already
        // is 3 the flag is cleared directly.
        if (setup.inputFd == 3) {
            if (::fcntl(3, F_SETFD, 0) != 0)
                ::_exit(127);
        } else if (::dup2(setup.inputFd, 3) < 0) {
            ::_exit(127);
        }
        highestKept = 3;
    }
#ifdef SYS_close_range
    // Descriptors another thread opened without close-on-exec stay out of the child.
    ::syscall(SYS_close_range, highestKept + 1, ~0U, 0);
#else
    (void)highestKept;
#endif
    ::execve(prepared.argv[0], prepared.argv.data(), prepared.envp.data());
    ::_exit(127);
}

} // namespace

std::optional<LimitedChild> LimitedChild::start(const Setup &setup)
{
    if (setup.argv.empty())
        return std::nullopt;
    // The pointers are taken before fork because the child may only make system calls. They point
    // into setup's strings, which live until the child's execve.
    Prepared prepared;
    for (const std::string &arg : setup.argv)
        prepared.argv.push_back(const_cast<char *>(arg.c_str()));
    prepared.argv.push_back(nullptr);
    for (const std::string &variable : setup.environment)
        prepared.envp.push_back(const_cast<char *>(variable.c_str()));
    prepared.envp.push_back(nullptr);

    // out starts as -1, so the code below can tell whether a stdout pipe was made.
    int in[2], out[2] = {-1, -1};
    if (::pipe2(in, O_CLOEXEC) != 0)
        return std::nullopt;
    // With outputFd set, no pipe is made: m_out stays -1 and the child writes straight into that
    // file.
    if (setup.outputFd < 0 && ::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return std::nullopt;
    }
    // Taken before fork so the child can compare getppid with it.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
        becomeChild(setup, prepared, parent, in[0], setup.outputFd < 0 ? out[1] : setup.outputFd);
    ::close(in[0]);
    if (out[1] >= 0)
        ::close(out[1]);
    if (pid < 0) {
        ::close(in[1]);
        if (out[0] >= 0)
            ::close(out[0]);
        return std::nullopt;
    }
    // Also here, so the group exists before any kill of it, whichever runs first.
    ::setpgid(pid, pid);
    // Writing never blocks past a deadline: the child may stop reading.
    ::fcntl(in[1], F_SETFL, ::fcntl(in[1], F_GETFL) | O_NONBLOCK);
    LimitedChild child;
    child.m_pid = pid;
    child.m_in = in[1];
    child.m_out = out[0];
    return child;
}

LimitedChild::LimitedChild(LimitedChild &&other) noexcept
{
    *this = std::move(other);
}

LimitedChild &LimitedChild::operator=(LimitedChild &&other) noexcept
{
    // A move onto itself changes nothing. Otherwise this object's own child is killed and reaped
    // before it takes over the other's.
    if (this != &other) {
        kill();
        m_pid = std::exchange(other.m_pid, -1);
        m_in = std::exchange(other.m_in, -1);
        m_out = std::exchange(other.m_out, -1);
        m_pending = std::move(other.m_pending);
        m_processorLimit = other.m_processorLimit;
    }
    return *this;
}

LimitedChild::~LimitedChild()
{
    kill();
}

void LimitedChild::allowProcessorTime(std::chrono::milliseconds allowance)
{
    // The allowance is added to the time already used: 300 ms used plus 1000 allowed gives a limit
    // of 1300 ms of the child's total. When /proc cannot be read, no limit is set.
    const std::chrono::milliseconds used = m_pid > 0 ? processorTimeOf(m_pid)
                                                     : std::chrono::milliseconds(-1);
    m_processorLimit = used.count() < 0 ? std::chrono::milliseconds(-1) : used + allowance;
}

// Waits in steps of at most 50 ms so processor time is checked between them. Returns true when
// poll reports the descriptor, including on a hang-up. Returns false at the deadline, on a poll
// error other than EINTR, or once the limit is passed.
bool LimitedChild::ready(int fd, short events, Deadline deadline) const
{
    while (true) {
        const int wait = std::min(millisecondsUntil(deadline), processorCheckMilliseconds);
        pollfd entry{fd, events, 0};
        const int waited = ::poll(&entry, 1, wait);
        if (waited > 0)
            return true;
        if (waited < 0 && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        if (m_processorLimit.count() >= 0 && m_pid > 0 && processorTimeOf(m_pid) > m_processorLimit)
            return false;
    }
}

bool LimitedChild::write(const char *bytes, std::size_t size, Deadline deadline)
{
    if (m_in < 0)
        return false;
    // A child that has died must not take the tool with it by SIGPIPE: the signal is
    // blocked in this thread while writing, and one it raised is taken back.
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    bool written = true;
    while (size > 0) {
        const ssize_t put = ::write(m_in, bytes, size);
        if (put > 0) {
            bytes += put;
            size -= static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR)
            continue;
        // The descriptor is non-blocking, so a full pipe gives EAGAIN; the write waits in ready
        // and tries again.
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && ready(m_in, POLLOUT, deadline))
            continue;
        // The pending SIGPIPE is taken with a zero timeout, so restoring the mask does not deliver
        // it.
        if (put < 0 && errno == EPIPE) {
            const timespec now{0, 0};
            ::sigtimedwait(&pipeSignal, nullptr, &now);
        }
        // Every other outcome fails: a write of zero bytes, the deadline or limit reached in
        // ready, or any other error.
        written = false;
        break;
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return written;
}

bool LimitedChild::read(std::string &into, std::size_t size, Deadline deadline)
{
    // m_pending holds bytes readLine read past its line.
    const std::size_t fromPending = std::min(size, m_pending.size());
    into.append(m_pending, 0, fromPending);
    m_pending.erase(0, fromPending);
    size -= fromPending;
    char buffer[1 << 16];
    // Stops early at end of output (a read of 0) and returns true with fewer bytes than asked.
    while (size > 0) {
        if (!ready(m_out, POLLIN, deadline))
            return false;
        const ssize_t got = ::read(m_out, buffer, std::min(size, sizeof buffer));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        into.append(buffer, static_cast<std::size_t>(got));
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool LimitedChild::readLine(std::string &line, std::size_t limit, Deadline deadline)
{
    char buffer[4096];
    while (true) {
        const auto end = m_pending.find('\n');
        if (end != std::string::npos) {
            line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return true;
        }
        // The limit applies to bytes held without a line break: with limit 10, 11 such bytes fail.
        if (m_pending.size() > limit || !ready(m_out, POLLIN, deadline))
            return false;
        // May read past the line break; the rest stays in m_pending for the next readLine or read.
        const ssize_t got = ::read(m_out, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        m_pending.append(buffer, static_cast<std::size_t>(got));
    }
}

void LimitedChild::closeInput()
{
    closeFd(m_in);
}

bool LimitedChild::finishedCleanly(Deadline deadline)
{
    if (m_pid < 0)
        return false;
    // Closing stdin first lets a child that reads to the end of its input finish.
    closeInput();
    // Polls with WNOHANG and sleeps between tries, doubling the pause each time: 200, 400, 800 µs
    // and so on up to 12800 µs, then 20000 µs from then on.
    auto pause = std::chrono::microseconds(200);
    while (true) {
        int status = 0;
        const pid_t ended = ::waitpid(m_pid, &status, WNOHANG);
        if (ended == m_pid) {
            m_pid = -1;
            release();
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        // Any other waitpid failure means the child cannot be waited for; it is forgotten and the
        // call returns false.
        if (ended < 0 && errno != EINTR) {
            m_pid = -1;
            release();
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline
            || (m_processorLimit.count() >= 0 && processorTimeOf(m_pid) > m_processorLimit)) {
            kill();
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(20'000));
    }
}

void LimitedChild::kill()
{
    // Kills the group and then the child itself, in case the child is not in that group.
    if (m_pid > 0) {
        ::kill(-m_pid, SIGKILL);
        ::kill(m_pid, SIGKILL);
        int status = 0;
        // Blocks until the child is reaped, retrying on EINTR, so no zombie is left.
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
    release();
}

// Leaves m_pid alone; each caller sets it to -1 itself.
void LimitedChild::release()
{
    closeFd(m_in);
    closeFd(m_out);
    m_pending.clear();
}

} // namespace orbivane::console
