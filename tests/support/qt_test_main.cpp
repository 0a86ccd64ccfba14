// main() for tests that need a QApplication: offscreen platform, and test mode for
// standard paths so nothing touches the user's own settings or folders.
#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
#ifdef Q_OS_WIN
    // The Windows Qt carries no offscreen plugin; the minimal one needs no display
    // either (a missing plugin would stop at a message box nobody can close).
    qputenv("QT_QPA_PLATFORM", "minimal");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
