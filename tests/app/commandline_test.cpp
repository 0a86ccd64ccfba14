// The window program's command line: items become the URLs a drop carries, and go
// into the list exactly as a drop of them does; --help and --version answer on the
// terminal without a display.
#include "appfixture.h"

#include "app/commandline.h"

#include <QDir>
#include <QProcess>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

TEST(WindowCommandLine, AnItemIsTheUrlADropWouldCarry)
{
    const QByteArray here = "/home/ann/scans";
    const struct
    {
        QByteArray argument;
        QString path; // what the URL names
    } cases[] = {
        {"a b.pdf", "/home/ann/scans/a b.pdf"},
        {"./sub/../c#1%.pdf", "/home/ann/scans/c#1%.pdf"},
        {"/abs//x/./y.pdf", "/abs/x/y.pdf"},
        {"Übersicht März", "/home/ann/scans/Übersicht März"},
        {"file:///tmp/d%20e.pdf", "/tmp/d e.pdf"},
        {"-dash.pdf", "/home/ann/scans/-dash.pdf"},
    };
    for (const auto &c : cases) {
        const QUrl url = ItemUrl(c.argument, here);
        EXPECT_TRUE(url.isLocalFile()) << c.argument.constData();
        EXPECT_EQ(url.toLocalFile(), c.path) << c.argument.constData();
    }
    // A name that is not text keeps its bytes, so it is refused as a drop refuses it.
    EXPECT_EQ(ItemUrl("bad\xff.pdf", here).path(QUrl::FullyEncoded), "/home/ann/scans/bad%FF.pdf");
}

TEST(WindowCommandLine, OnlyHelpAndVersionAskForTextAlone)
{
    const struct
    {
        std::vector<const char *> arguments;
        bool textOnly;
    } cases[] = {
        {{"orbivane"}, false},
        {{"orbivane", "a.pdf", "folder"}, false},
        {{"orbivane", "--help"}, true},
        {{"orbivane", "a.pdf", "-v"}, true},
        {{"orbivane", "--version"}, true},
        {{"orbivane", "--", "--help"}, false}, // a file named --help
    };
    for (const auto &c : cases)
        EXPECT_EQ(AsksOnlyForText(int(c.arguments.size()), c.arguments.data()), c.textOnly)
            << c.arguments.back();
}

class CommandLineWindow : public AppTest
{
};

#ifndef Q_OS_WIN
// Files and folders named on the command line fill the list as dropping them does:
// a folder's whole tree without "~" files, a file as it is, whatever its bytes. (On
// Windows the arguments arrive as UTF-16 text; tests/windows/window_e2e.sh starts the
// program there with a folder on its command line.)
TEST_F(CommandLineWindow, ItemsFillTheListAsADropDoes)
{
    QTemporaryDir files;
    const QDir root(files.path());
    root.mkpath("tree/sub");
    for (const char *name : {"tree/1.pdf", "tree/sub/2.pdf", "tree/~lock.pdf", "~direct.pdf"})
        writeBytes(root.filePath(QString::fromUtf8(name)), "%PDF-1.4\n");
    const QByteArray folder = QFile::encodeName(files.path());

    form().addItemsAsDropped({ItemUrl(folder + "/~direct.pdf", "/"), ItemUrl("tree", folder),
                              ItemUrl(folder + "/bad\xff.pdf", "/")});

    ASSERT_EQ(form().rowCount(), 3);
    EXPECT_EQ(form().rowText(1), root.filePath("~direct.pdf"));
    EXPECT_EQ(form().rowText(2), root.filePath("tree/1.pdf"));
    EXPECT_EQ(form().rowText(3), root.filePath("tree/sub/2.pdf"));
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("This dropped item could not be added:"));
}
#endif

#ifdef Q_OS_WIN
constexpr char kNoDisplayPlatform[] = "minimal";
#else
constexpr char kNoDisplayPlatform[] = "offscreen";
#endif

// What a program wrote, with Windows' text-mode line ends as "\n".
QByteArray textOf(QByteArray output)
{
    return output.replace("\r\n", "\n");
}

// The built program, with no display at all (or only the offscreen one).
QProcess *runProgram(const QStringList &arguments, bool offscreen = false)
{
    auto *program = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // The Windows Qt has no offscreen platform; its minimal one needs no display either.
    if (offscreen)
        environment.insert("QT_QPA_PLATFORM", kNoDisplayPlatform);
    program->setProcessEnvironment(environment);
    program->start(kBuiltProgramFolder + "/orbivane", arguments);
    program->waitForFinished(10000);
    return program;
}

TEST(CommandLineProgram, HelpAndVersionAnswerWithoutADisplay)
{
    std::unique_ptr<QProcess> version(runProgram({"--version"}));
    EXPECT_EQ(version->exitCode(), 0);
    EXPECT_EQ(textOf(version->readAllStandardOutput()), "orbivane " ORBIVANE_TEST_VERSION "\n");

    std::unique_ptr<QProcess> help(runProgram({"--help"}));
    EXPECT_EQ(help->exitCode(), 0);
    const QString usage = QString::fromUtf8(help->readAllStandardOutput());
    EXPECT_TRUE(usage.contains("[FILE-OR-FOLDER...]")) << usage.toStdString();
    EXPECT_TRUE(usage.contains("--version")) << usage.toStdString();

    // A wrong option is told apart once the window system is up, as usual for Qt
    // programs, whose own options (-platform, -style ...) only it knows.
    std::unique_ptr<QProcess> wrong(runProgram({"--no-such-option"}, true));
    EXPECT_EQ(wrong->exitCode(), 1);
    EXPECT_TRUE(wrong->readAllStandardError().contains("no-such-option"));
}

} // namespace
