/*
 * Finds the applications a freedesktop desktop offers for a MIME type and builds the command to
 * open a file with one. XdgFolders takes its folders from the XDG variables. appsForType reads the
 * mimeapps.list files most important first for defaults, added and removed associations, then each
 * applications folder's cache or entries. findEntry turns each ID into a usable entry.
 * otherAppsForType drops entries that start this program, and launchCommand expands an entry's
 * Exec line into arguments. All files are read through readKeyFile, which yields nothing for a
 * missing file.
 */
#include "desktopapps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>

#include <optional>

namespace orbivane {

namespace {

using Group = QHash<QString, QString>;
using KeyFile = QHash<QString, Group>;

// A desktop entry or mimeapps.list: groups of key=value lines. Localised keys and
// comments are skipped; a later duplicate key wins.
KeyFile readKeyFile(const QString &path)
{
    KeyFile groups;
    QFile file(path);
    // Directories and unreadable files give an empty result, so every caller treats them as an
    // absent file.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QTextStream in(&file);
    QString group;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before the first group, and lines without a key before the '=', are ignored.
        if (equals <= 0 || group.isEmpty())
            continue;
        const QString key = line.left(equals).trimmed();
        // Localised keys such as Name[fr] are skipped, so only the plain value is kept.
        if (!key.contains(u'['))
            groups[group][key] = line.mid(equals + 1).trimmed();
    }
    return groups;
}

// A string value with its escapes (\s \n \t \r \\) resolved.
QString unescapeValue(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A lone trailing backslash is kept as written, and an unknown escape keeps its character,
        // so "\;" gives ";".
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == u's')
            text += u' ';
        else if (next == u'n')
            text += u'\n';
        else if (next == u't')
            text += u'\t';
        else if (next == u'r')
            text += u'\r';
        else
            text += next;
    }
    return text;
}

QStringList listValue(const QString &value)
{
    QStringList items;
    // "a.desktop;;b.desktop; " gives a.desktop and b.desktop; blank items are dropped and each
    // item is trimmed.
    for (const QString &item : value.split(u';', Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    return items;
}

QStringList applicationFolders(const XdgFolders &folders)
{
    QStringList found;
    // dataHome comes before dataDirs, which is the order in which findEntry lets the first folder
    // win.
    for (const QString &data : QStringList{folders.dataHome} + folders.dataDirs)
        if (!data.isEmpty())
            found << QDir(data).filePath(QStringLiteral("applications"));
    return found;
}

// The mimeapps.list files in the order the desktop reads them, most important first.
QStringList mimeappsLists(const XdgFolders &folders)
{
    QStringList lists;
    const auto addFrom = [&](const QString &folder) {
        if (folder.isEmpty())
            return;
        // Desktop-specific lists come before the plain one. With desktop "x" and configHome
        // ~/.config, the order is ~/.config/x-mimeapps.list, then ~/.config/mimeapps.list.
        for (const QString &desktop : folders.desktops)
            lists << QDir(folder).filePath(desktop + QStringLiteral("-mimeapps.list"));
        lists << QDir(folder).filePath(QStringLiteral("mimeapps.list"));
    };
    for (const QString &config : QStringList{folders.configHome} + folders.configDirs)
        addFrom(config);
    for (const QString &applications : applicationFolders(folders))
        addFrom(applications);
    return lists;
}

bool canRun(const QString &program)
{
    // A path is checked as a file; a bare name is searched in the PATH.
    if (program.contains(u'/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

struct Entry
{
    DesktopApp app;
    QStringList mimeTypes;
};

// The entry a desktop file ID names: the first folder that has it wins, also when
// that copy hides the program. Its subfolders' IDs join with "-".
std::optional<Entry> findEntry(const XdgFolders &folders, const QString &id)
{
    for (const QString &applications : applicationFolders(folders)) {
        QString relative = id;
        QStringList candidates{relative};
        // Dashes are replaced left to right and build up, so "a-b-c.desktop" tries
        // "a-b-c.desktop", "a/b-c.desktop" and "a/b/c.desktop", but never "a-b/c.desktop".
        for (qsizetype dash = relative.indexOf(u'-'); dash >= 0;
             dash = relative.indexOf(u'-', dash + 1)) {
            relative[dash] = u'/';
            candidates << relative;
        }
        for (const QString &candidate : candidates) {
            const QString path = QDir(applications).filePath(candidate);
            if (!QFileInfo(path).isFile())
                continue;
            const Group entry = readKeyFile(path).value(QStringLiteral("Desktop Entry"));
            const QString exec = unescapeValue(entry.value(QStringLiteral("Exec")));
            const QString tryExec = unescapeValue(entry.value(QStringLiteral("TryExec")));
            // The first existing file decides: an entry that is not an Application, or is hidden,
            // or has an empty Exec or a TryExec that cannot run, ends the search with nothing.
            if (entry.value(QStringLiteral("Type")) != QLatin1String("Application")
                || entry.value(QStringLiteral("Hidden")) == QLatin1String("true")
                || exec.trimmed().isEmpty() || (!tryExec.isEmpty() && !canRun(tryExec)))
                return std::nullopt;
            return Entry{{id, path, unescapeValue(entry.value(QStringLiteral("Name"))),
                          unescapeValue(entry.value(QStringLiteral("Icon"))), exec},
                         listValue(entry.value(QStringLiteral("MimeType")))};
        }
    }
    return std::nullopt;
}

// The IDs one applications folder associates with mimeType: its mimeinfo.cache, or
// without one its entries themselves, in the cache's order (by ID).
QStringList associatedIds(const QString &applications, const QString &mimeType)
{
    const QString cache = QDir(applications).filePath(QStringLiteral("mimeinfo.cache"));
    // A cache present is used as it stands, without scanning the entries.
    if (QFileInfo(cache).isFile())
        return listValue(readKeyFile(cache).value(QStringLiteral("MIME Cache")).value(mimeType));
    QStringList ids;
    QDirIterator entries(applications, {QStringLiteral("*.desktop")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const Group entry = readKeyFile(path).value(QStringLiteral("Desktop Entry"));
        if (listValue(entry.value(QStringLiteral("MimeType"))).contains(mimeType))
            ids << QDir(applications).relativeFilePath(path).replace(u'/', u'-');
    }
    ids.sort();
    return ids;
}

// The Exec line's words, split as desktop entries write them: blanks separate them,
// double quotes keep one together, and inside quotes a backslash escapes the next
// character. Nothing when a quote is left open.
std::optional<QStringList> execWords(const QString &exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < exec.size())
                word += exec[++i];
            else
                word += c;
        } else if (c == u'"') {
            quoted = true;
            // inWord is set on the quote itself, so an empty quoted word "" still yields an empty
            // word.
            inWord = true;
        } else if (c == u' ' || c == u'\t') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words << word;
    return words;
}

} // namespace

XdgFolders XdgFolders::fromEnvironment()
{
    const auto variable = [](const char *name, const QString &fallback) {
        // A variable that is set but empty counts as unset.
        const QString value = qEnvironmentVariable(name);
        return value.isEmpty() ? fallback : value;
    };
    XdgFolders folders;
    const QString home = QDir::homePath();
    folders.configHome = variable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    folders.configDirs =
        variable("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")).split(u':', Qt::SkipEmptyParts);
    folders.dataHome = variable("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    folders.dataDirs = variable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
                           .split(u':', Qt::SkipEmptyParts);
    for (const QString &desktop :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        folders.desktops << desktop.toLower();
    return folders;
}

std::vector<DesktopApp> appsForType(const XdgFolders &folders, const QString &mimeType)
{
    std::vector<DesktopApp> apps;
    QSet<QString> listed;
    const auto add = [&](const QString &id, bool mustBeAssociated) {
        // An ID is recorded only once added, so one rejected here can still be added later from
        // another source.
        if (listed.contains(id))
            return;
        const std::optional<Entry> entry = findEntry(folders, id);
        // Entries found through a folder's cache or scan must list the type themselves; defaults
        // and added associations need not.
        if (!entry || (mustBeAssociated && !entry->mimeTypes.contains(mimeType)))
            return;
        listed.insert(id);
        apps.push_back(entry->app);
    };

    const QStringList lists = mimeappsLists(folders);
    // The default: the first installed one named in the most important list.
    for (const QString &list : lists) {
        const QStringList defaults = listValue(
            readKeyFile(list).value(QStringLiteral("Default Applications")).value(mimeType));
        for (const QString &id : defaults)
            add(id, false);
        // Later lists are read for defaults only when no earlier one named an installed
        // application.
        if (!apps.empty())
            break;
    }
    // Then the associations: added ones first, unless a more important list removed
    // them; then those of the entries themselves, folder by folder.
    QSet<QString> removed;
    // Removals collected so far apply only to the additions of later, less important lists; within
    // one list, additions are read before its removals.
    for (const QString &list : lists) {
        const KeyFile groups = readKeyFile(list);
        for (const QString &id :
             listValue(groups.value(QStringLiteral("Added Associations")).value(mimeType)))
            if (!removed.contains(id))
                add(id, false);
        for (const QString &id :
             listValue(groups.value(QStringLiteral("Removed Associations")).value(mimeType)))
            removed.insert(id);
    }
    // Every removal from every list hides a folder's own associations.
    for (const QString &applications : applicationFolders(folders))
        for (const QString &id : associatedIds(applications, mimeType))
            if (!removed.contains(id))
                add(id, true);
    return apps;
}

std::vector<DesktopApp> otherAppsForType(const XdgFolders &folders, const QString &mimeType,
                                         const QString &ownId, const QString &ownProgram)
{
    // canonicalFilePath is empty for a program that does not exist, which is why that comparison
    // is guarded.
    const QString ownFile = QFileInfo(ownProgram).canonicalFilePath();
    const QString ownName = QFileInfo(ownProgram).fileName();
    std::vector<DesktopApp> others;
    for (const DesktopApp &app : appsForType(folders, mimeType)) {
        if (app.id == ownId)
            continue;
        // A command that starts this program, under whatever entry, is this program.
        const std::optional<QStringList> words = execWords(app.exec);
        // An Exec line that cannot be split is kept as another application.
        if (words && !words->isEmpty()) {
            const QString &first = words->front();
            const QFileInfo program(first.contains(u'/') ? first
                                                         : QStandardPaths::findExecutable(first));
            // A matching file name alone is enough, so any program of the same name is treated as
            // this one.
            if (QFileInfo(first).fileName() == ownName
                || (!ownFile.isEmpty() && program.canonicalFilePath() == ownFile))
                continue;
        }
        others.push_back(app);
    }
    return others;
}

QStringList launchCommand(const DesktopApp &app, const QString &file)
{
    const std::optional<QStringList> words = execWords(app.exec);
    // An Exec line with an open quote yields no command.
    if (!words)
        return {};
    QStringList command;
    bool fileGiven = false;
    for (const QString &each : *words) {
        if (each == QLatin1String("%i")) {
            if (!app.icon.isEmpty())
                command << QStringLiteral("--icon") << app.icon;
            continue;
        }
        if (each == QLatin1String("%f") || each == QLatin1String("%F")
            || each == QLatin1String("%u") || each == QLatin1String("%U")) {
            // A lone file code becomes one argument, even for a path with spaces, and disappears
            // when no file is given.
            if (!file.isEmpty())
                command << file;
            fileGiven = true;
            continue;
        }
        QString expanded;
        for (qsizetype i = 0; i < each.size(); ++i) {
            if (each[i] != u'%' || i + 1 == each.size()) {
                expanded += each[i];
                continue;
            }
            const QChar code = each[++i];
            if (code == u'%')
                expanded += u'%';
            else if (code == u'c')
                expanded += app.name;
            else if (code == u'k')
                expanded += app.entryFile;
            else if (code == u'f' || code == u'u' || code == u'F' || code == u'U') {
                // Inside a word the file is spliced in: "--file=%f" becomes "--file=/a/b.pdf".
                expanded += file;
                fileGiven = true;
            }
            // Other and deprecated codes stand for nothing.
        }
        // A word made only of codes that stand for nothing, such as "%d", is dropped; a word
        // without '%' is kept even when empty.
        if (!expanded.isEmpty() || !each.contains(u'%'))
            command << expanded;
    }
    if (command.isEmpty())
        return {};
    // A line without a place for files still gets the file, as the desktop passes it.
    if (!fileGiven && !file.isEmpty())
        command << file;
    // A bare first word is resolved in the PATH and a path is checked as executable; either
    // failure yields an empty command.
    QString program = command.front();
    if (!program.contains(u'/'))
        program = QStandardPaths::findExecutable(program);
    if (program.isEmpty() || !canRun(program))
        return {};
    command.front() = program;
    return command;
}

} // namespace orbivane
