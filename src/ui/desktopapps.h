// The desktop's record of which programs open a type of file, as freedesktop.org
// describes it: the desktop entries under each data folder's "applications" with
// their mimeinfo.cache, and the mimeapps.list files that name defaults and add or
// remove associations. Read afresh for each question; nothing is kept.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace orbivane {

// The folders the desktop database lives in, most important first.
struct XdgFolders
{
    QString configHome;
    QStringList configDirs;
    QString dataHome;
    QStringList dataDirs;
    QStringList desktops; // XDG_CURRENT_DESKTOP's names, lower case

    // From XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME, XDG_DATA_DIRS and
    // XDG_CURRENT_DESKTOP, with the freedesktop defaults for those unset.
    static XdgFolders fromEnvironment();
};

// One installed program, from its desktop entry.
struct DesktopApp
{
    QString id; // the desktop file ID, "org.example.Viewer.desktop"
    QString entryFile; // where its entry was found
    QString name;
    QString icon;
    QString exec; // the Exec line, unescaped
};

// The programs for mimeType in the desktop's order: the default first, then every
// other associated program by preference. Only entries that can be started (not
// hidden, with an Exec line, TryExec found) are listed.
std::vector<DesktopApp> appsForType(const XdgFolders &folders, const QString &mimeType);

// The programs for mimeType that are not this program (its entry's ID, or a command
// that starts ownProgram or a program of its name), in the same order.
std::vector<DesktopApp> otherAppsForType(const XdgFolders &folders, const QString &mimeType,
                                         const QString &ownId, const QString &ownProgram);

// The command that opens file with app: program first, each argument whole, the
// entry's field codes expanded. Empty when the Exec line cannot be read or its
// program is not found.
QStringList launchCommand(const DesktopApp &app, const QString &file);

} // namespace orbivane
