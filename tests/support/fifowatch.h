// A FIFO standing where a test expects a file, and a guard that keeps a test from
// hanging on it for good: if the test is still running when the time is up, the
// guard opens the FIFO's other end, which ends any read blocked on it, and the test
// is told that it blocked.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbivane::testing {

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool isFifo(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

class FifoGuard
{
public:
    FifoGuard(const QString &fifo, std::chrono::seconds limit)
        : m_fifo(QFile::encodeName(fifo))
        , m_watch([this, limit] { watch(limit); })
    {
    }
    ~FifoGuard()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_watch.join();
    }
    FifoGuard(const FifoGuard &) = delete;
    FifoGuard &operator=(const FifoGuard &) = delete;

    // True when the guard had to free a reader.
    bool blocked() const { return m_blocked; }

private:
    void watch(std::chrono::seconds limit)
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, limit, [this] { return m_done; }))
            return;
        m_blocked = true;
        // Opened and closed until the test is over: each frees whoever waits to read.
        while (!m_done) {
            lock.unlock();
            const int end = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (end >= 0)
                ::close(end);
            lock.lock();
            m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; });
        }
    }

    QByteArray m_fifo;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_blocked = false;
    std::thread m_watch;
};

} // namespace orbivane::testing
