// What a child process is on every platform: the bookkeeping around the platform's
// wait, end and identity (process_posix.cpp, process_win.cpp).
#include "process.h"

namespace orbivane {

ChildProcess &ChildProcess::operator=(ChildProcess &&other) noexcept
{
    if (this != &other) {
        // Our own process is let go as the destructor lets it go.
        ChildProcess released(std::move(*this));
        m_state.swap(other.m_state);
        m_ended = other.m_ended;
        m_exitCode = other.m_exitCode;
    }
    return *this;
}

bool ChildProcess::isStarted() const
{
    return m_state != nullptr;
}

qint64 ChildProcess::id() const
{
    return m_state ? idOf(*m_state) : 0;
}

bool ChildProcess::waitForEnd(int timeoutMs)
{
    if (!m_state || m_ended)
        return true;
    const std::optional<int> code = awaitEnd(*m_state, timeoutMs < 0 ? 0 : timeoutMs);
    if (!code)
        return false;
    m_exitCode = *code;
    m_ended = true;
    return true;
}

int ChildProcess::exitCode() const
{
    return m_exitCode;
}

void ChildProcess::terminate()
{
    if (m_state && !m_ended)
        endAll(*m_state);
}

} // namespace orbivane
