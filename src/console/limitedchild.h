// A helper process the tool starts for one piece of work and never lets run away: it
// has its own process group (ended as a whole when the work is abandoned), an
// address-space limit set before it runs, and it dies with the thread of the tool that
// started it, even when the tool is killed outright. Reading and writing its pipes
// stops at a deadline, and once the child has used more processor time than it was
// allowed (a limit that a busy machine does not make tighter).
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace orbivane::console {

using Deadline = std::chrono::steady_clock::time_point;

class LimitedChild
{
public:
    struct Setup
    {
        std::vector<std::string> argv; // argv[0] is the program's full path
        std::vector<std::string> environment; // "NAME=value", the whole environment
        int inputFd = -1; // handed on as descriptor 3 (for /dev/fd/3), or -1
        std::size_t addressSpaceBytes = 0; // 0: no limit
        // The child's stdout when it must be a file (one it can seek in), or -1 for a
        // pipe; the child may make it no larger than fileSizeBytes (0: no limit).
        int outputFd = -1;
        std::size_t fileSizeBytes = 0;
    };

    // Starts the program with pipes on its stdin and stdout (or outputFd; stderr goes
    // to /dev/null); nullopt when it cannot be started.
    static std::optional<LimitedChild> start(const Setup &setup);

    LimitedChild(LimitedChild &&other) noexcept;
    LimitedChild &operator=(LimitedChild &&other) noexcept;
    LimitedChild(const LimitedChild &) = delete;
    LimitedChild &operator=(const LimitedChild &) = delete;
    // Ends the whole group (if still running) and reaps the child.
    ~LimitedChild();

    // From now on, waiting for the child stops once it has used `allowance` more
    // processor time (checked every 50 ms).
    void allowProcessorTime(std::chrono::milliseconds allowance);

    // Writes all of `bytes` to the child's stdin; false on a broken pipe or the deadline.
    bool write(const char *bytes, std::size_t size, Deadline deadline);
    // Appends up to `size` bytes from the child's stdout to `into`: as many as arrive
    // before the end of its output or the deadline. False on the deadline or an error.
    bool read(std::string &into, std::size_t size, Deadline deadline);
    // Reads until a line break (not kept); false on end of output, error or deadline.
    bool readLine(std::string &line, std::size_t limit, Deadline deadline);
    // No more input for the child.
    void closeInput();
    // Waits for the child to end by itself until `deadline` (or its processor time);
    // true when it ended with exit status 0. Past a limit the group is killed and false
    // returned.
    bool finishedCleanly(Deadline deadline);
    // Kills the group and reaps the child.
    void kill();

private:
    LimitedChild() = default;
    void release();
    bool ready(int fd, short events, Deadline deadline) const;

    pid_t m_pid = -1;
    int m_in = -1; // the child's stdin, our end
    int m_out = -1; // the child's stdout, our end
    std::string m_pending; // read past the last line handed out
    std::chrono::milliseconds m_processorLimit{-1}; // the child's total; -1: none
};

} // namespace orbivane::console
