#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace orbivane {

bool AsksOnlyForText(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            return false;
        for (const char *option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (argument == option)
                return true;
        }
    }
    return false;
}

void DescribeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("orbivane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORBIVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORBIVANE_APP_ID));
}

QList<QUrl> ParseCommandLine(const QCoreApplication &app, int argc, const char *const *argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Rotates every page of many PDF files in one batch."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("items"),
        QStringLiteral("Files and folders to put into the list, as if dropped onto it: a "
                       "folder adds every file of its whole tree."),
        QStringLiteral("[FILE-OR-FOLDER...]"));
    parser.process(app);

#ifdef Q_OS_WIN
    // Windows hands a program its arguments as UTF-16 text, which is what the parser
    // has; argv holds only their lossy ANSI form.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    QList<QUrl> items;
    for (const QString &positional : parser.positionalArguments()) {
        if (positional.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            items.append(QUrl(positional));
        else
            items.append(QUrl::fromLocalFile(QDir::cleanPath(
                QDir::current().absoluteFilePath(QDir::fromNativeSeparators(positional)))));
    }
    return items;
#else
    // The parser hands back text; the item is the argument whose text that is, taken
    // as the bytes it was given, in order.
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    QList<QUrl> items;
    int next = 1;
    for (const QString &positional : parser.positionalArguments()) {
        while (next < argc && QString::fromLocal8Bit(argv[next]) != positional)
            ++next;
        const QByteArray bytes = next < argc ? QByteArray(argv[next++])
                                             : QFile::encodeName(positional);
        items.append(ItemUrl(bytes, here));
    }
    return items;
#endif
}

QUrl ItemUrl(const QByteArray &argument, const QByteArray &currentFolder)
{
    if (argument.startsWith("file:"))
        return QUrl::fromEncoded(argument);
    QByteArray path = argument.startsWith('/') ? argument : currentFolder + '/' + argument;
    // Latin-1 carries every byte unchanged, and a multi-byte character never holds a
    // "/" or "." byte, so the path is cleaned without being read as text.
    path = QDir::cleanPath(QString::fromLatin1(path)).toLatin1();
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    url.setPath(QString::fromLatin1(path.toPercentEncoding("/")), QUrl::TolerantMode);
    return url;
}

} // namespace orbivane
