/*
 * Checks on POSIX systems how temporaryFolder picks its folder from the environment, and where
 * workFolder puts the per-user folder inside it. Each test first makes a ScopedEnv. It records
 * TEMP, TMPDIR and XDG_RUNTIME_DIR, so the test can rewrite them freely and the destructor puts
 * them back when the test ends.
 */
#include "core/places.h"

#include <gtest/gtest.h>

#include <cstdlib>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace orbivane;

namespace {
// Restores the environment variables a test changes.
class ScopedEnv
{
public:
    ScopedEnv()
        : m_temp(qgetenv("TEMP"))
        , m_tmpdir(qgetenv("TMPDIR"))
        , m_runtime(qgetenv("XDG_RUNTIME_DIR"))
        , m_hadTemp(qEnvironmentVariableIsSet("TEMP"))
        , m_hadTmpdir(qEnvironmentVariableIsSet("TMPDIR"))
        , m_hadRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
    }
    // Whether each variable existed is kept apart from its value, so a variable that was set but
    // empty comes back empty rather than unset.
    ~ScopedEnv()
    {
        m_hadTemp ? qputenv("TEMP", m_temp) : qunsetenv("TEMP");
        m_hadTmpdir ? qputenv("TMPDIR", m_tmpdir) : qunsetenv("TMPDIR");
        m_hadRuntime ? qputenv("XDG_RUNTIME_DIR", m_runtime) : qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    QByteArray m_temp, m_tmpdir, m_runtime;
    bool m_hadTemp, m_hadTmpdir, m_hadRuntime;
};
} // namespace

#ifndef Q_OS_WIN // POSIX only
TEST(WorkFolder, TempThenTmpdirThenRuntimeThenTmp)
{
    ScopedEnv restore;
    qputenv("TEMP", "/var/tmp/a/");
    qputenv("TMPDIR", "/var/tmp/b");
    qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
    // The trailing slash of TEMP is dropped from the result.
    EXPECT_EQ(temporaryFolder(), QStringLiteral("/var/tmp/a"));
    qunsetenv("TEMP");
    EXPECT_EQ(temporaryFolder(), QStringLiteral("/var/tmp/b"));
    // An empty TEMP counts as unset and falls through to TMPDIR.
    qputenv("TEMP", "");
    EXPECT_EQ(temporaryFolder(), QStringLiteral("/var/tmp/b"));
    qunsetenv("TMPDIR");
    EXPECT_EQ(temporaryFolder(), QStringLiteral("/run/user/1000"));
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(temporaryFolder(), QStringLiteral("/tmp"));
}

// Users who share a temporary folder never share a work folder.
TEST(WorkFolder, IsTheUsersOwnInTheTemporaryFolder)
{
    ScopedEnv restore;
    qputenv("TEMP", "/tmp/");
    // The expected name joins the temporary folder, without its trailing slash, and the effective
    // user id.
    EXPECT_EQ(workFolder(), QStringLiteral("/tmp/orbivane-%1").arg(::geteuid()));
}
#endif
