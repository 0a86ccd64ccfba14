#include "core/places.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace orbivane;

namespace {
// Restores the environment variables a test changes.
class ScopedEnv
{
public:
    ScopedEnv()
        : m_temp(qgetenv("TEMP"))
        , m_tmpdir(qgetenv("TMPDIR"))
        , m_hadTemp(qEnvironmentVariableIsSet("TEMP"))
        , m_hadTmpdir(qEnvironmentVariableIsSet("TMPDIR"))
    {
    }
    ~ScopedEnv()
    {
        m_hadTemp ? qputenv("TEMP", m_temp) : qunsetenv("TEMP");
        m_hadTmpdir ? qputenv("TMPDIR", m_tmpdir) : qunsetenv("TMPDIR");
    }

private:
    QByteArray m_temp, m_tmpdir;
    bool m_hadTemp, m_hadTmpdir;
};
} // namespace

#ifndef Q_OS_WIN // POSIX only
TEST(WorkFolder, TempThenTmpdirThenTmp)
{
    ScopedEnv restore;
    qputenv("TEMP", "/var/tmp/a/");
    qputenv("TMPDIR", "/var/tmp/b");
    EXPECT_EQ(workFolder(), QStringLiteral("/var/tmp/a"));
    qunsetenv("TEMP");
    EXPECT_EQ(workFolder(), QStringLiteral("/var/tmp/b"));
    qputenv("TEMP", "");
    EXPECT_EQ(workFolder(), QStringLiteral("/var/tmp/b"));
    qunsetenv("TMPDIR");
    EXPECT_EQ(workFolder(), QStringLiteral("/tmp"));
}
#endif
