// The window program's command line:
//
//     orbivane [FILE-OR-FOLDER...]
//     orbivane --help | --version
//
// Each FILE-OR-FOLDER goes into the list exactly as dropping it onto the list does, so
// the items are handed on as the local-file URLs a drop carries, built from the
// argument's own bytes: a name that is not valid text is refused as a drop refuses it,
// not listed under a mangled name.
#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

class QCoreApplication;

namespace orbivane {

// True when the arguments ask only for text on the terminal (--help, --version), which
// needs no display and so no window system at all. Arguments after "--" are items.
bool AsksOnlyForText(int argc, const char *const *argv);

// Names the program for the command line, the window system and the desktop (its
// desktop entry, so a Wayland desktop shows the program's icon and name).
void DescribeApplication();

// Reads the application's arguments. --help, --version and a wrong option answer on
// the terminal and end the process, as QCommandLineParser does; otherwise the items
// to add, in the order given. argv are the arguments as the application left them
// (Qt's own options taken out), whose bytes name the items.
QList<QUrl> ParseCommandLine(const QCoreApplication &app, int argc, const char *const *argv);

// An item argument as a drop carries it: a "file:" URL as given; otherwise a path,
// made absolute against currentFolder (both as bytes), "." and ".." segments and
// doubled separators taken out.
QUrl ItemUrl(const QByteArray &argument, const QByteArray &currentFolder);

} // namespace orbivane
