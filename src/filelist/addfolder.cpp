#include "addfolder.h"

#include "folderlisting.h"

#include "core/apperror.h"
#include "core/errortrap.h"
#include "core/eventpump.h"
#include "core/fileattributes.h"
#include "core/pathfiles.h"

#include <cstdint>
#include <optional>
#include <set>
#include <utility>

namespace orbivane {

namespace {

constexpr int kLengthLimit = 260;

// Directory + hidden + system, and the same with alias: what the platform gives
// folders that users are not meant to walk into (volume information and the like).
constexpr int kShielded = 22;
constexpr int kShieldedAlias = 1046;

// Real folders already in the walk, by device and inode, shared by every level of
// one walk so that a link back up the tree or across to a folder already listed is
// not followed.
class SeenFolders
{
public:
    // True when the folder had not been seen yet (and is now). A folder whose identity
    // cannot be read is let through; it cannot be entered either.
    bool firstVisit(const QString &folder)
    {
        const std::optional<FileIdentity> id = FileIdentityOf(folder);
        return !id || m_seen.emplace(id->device, id->inode).second;
    }

private:
    std::set<std::pair<std::uint64_t, std::uint64_t>> m_seen;
};

struct FolderObject
{
    bool isRoot = false;
    int attributes = 0;
};

FolderObject folderObjectOf(const QString &folder)
{
    const std::optional<int> attributes = FileAttributesOf(folder);
    if (!attributes)
        throw AppError::standard(ErrorNumber::PathNotFound);
    return {IsRootFolder(folder), *attributes};
}

bool walkable(const FolderObject &folder)
{
    return folder.isRoot || (folder.attributes != kShielded && folder.attributes != kShieldedAlias);
}

// The file-search wildcard of MatchesWildcard, folded once for many names.
class Wildcard
{
public:
    explicit Wildcard(const QString &pattern)
        : m_pattern(pattern.toCaseFolded())
        // "x.*" also matches "x", so "*.*" matches every name.
        , m_withoutExtension(m_pattern.endsWith(u".*")
                                 ? std::optional<QString>(m_pattern.chopped(2))
                                 : std::nullopt)
    {
    }

    bool matches(const QString &name) const
    {
        return matches(m_pattern, name)
               || (m_withoutExtension && matches(*m_withoutExtension, name));
    }

private:
    // Greedy matching that backtracks to the last "*" only: linear in practice, never
    // exponential. Letter case is folded one character at a time, without copies.
    static bool matches(const QString &pattern, const QString &name)
    {
        qsizetype p = 0, n = 0, star = -1, mark = 0;
        const qsizetype pEnd = pattern.size(), nEnd = name.size();
        while (n < nEnd) {
            if (p < pEnd && pattern[p] == u'*') {
                star = p++;
                mark = n;
            } else if (p < pEnd && (pattern[p] == u'?' || pattern[p] == name[n].toCaseFolded())) {
                ++p;
                ++n;
            } else if (star >= 0) {
                p = star + 1;
                n = ++mark;
            } else {
                return false;
            }
        }
        while (p < pEnd && pattern[p] == u'*')
            ++p;
        return p == pEnd;
    }

    QString m_pattern;
    std::optional<QString> m_withoutExtension;
};

void removeFirst(QStringList &folders, const QString &folder)
{
    const qsizetype at = folders.indexOf(folder);
    if (at >= 0)
        folders.removeAt(at);
}

void walkLevel(QStringList &folders, bool recursive, Dialogs &dialogs, SeenFolders &seen)
{
    ErrorTrap trap{dialogs, Procedure::FolderWalk};
    QStringList found;

    // Each starting entry is walked once, even when the unreadable-folder rule below
    // removes entries from `folders` meanwhile.
    const QStringList entries = folders;
    for (const QString &d : entries) {
        if (!trap.test(FolderWalkStep::CheckExists, [&] { return FolderExists(d); }))
            continue;
        if (!trap.test(FolderWalkStep::CheckLength, [&] { return d.size() < kLengthLimit; }))
            continue;
        const std::optional<FolderObject> folder = trap.value(FolderWalkStep::OpenFolder,
                                                              [&] { return folderObjectOf(d); });
        PumpEvents();
        // Without a folder object (it vanished just now, reported above) there is
        // nothing to walk.
        if (!trap.test(FolderWalkStep::CheckWalkable, [&] { return folder && walkable(*folder); }))
            continue;

        // The unreadable-folder rule: a folder that may not be read or has vanished
        // is dropped from the list quietly; any other failure only ends its walk.
        try {
            const std::vector<FolderEntry> children = ReadFolderEntries(d, EntryKinds::Folders);
            for (const FolderEntry &child : children) {
                PumpEvents();
                const QString &name = child.name;
                if (name.size() >= kLengthLimit)
                    continue;
                if (!child.nameIsText || HasUnsafeCharacters(name))
                    continue;
                if (name == u"." || name == u"..")
                    continue;
                const QString subfolder = d + name + kPathSeparator;
                if (seen.firstVisit(subfolder))
                    found.append(subfolder);
            }
        } catch (const AppError &error) {
            if (error.number() == ErrorNumber::PermissionDenied
                || error.number() == ErrorNumber::PathNotFound) {
                removeFirst(folders, d);
            }
        } catch (...) {
        }
    }

    if (recursive && !found.isEmpty())
        trap.run(FolderWalkStep::WalkDeeper, [&] { walkLevel(found, true, dialogs, seen); });

    for (const QString &f : std::as_const(found)) {
        if (!trap.test(FolderWalkStep::CheckFoundExists, [&] { return FolderExists(f); }))
            continue;
        PumpEvents();
        if (trap.test(FolderWalkStep::CheckFoundWalkable,
                      [&] { return walkable(folderObjectOf(f)); }))
            trap.run(FolderWalkStep::KeepFound, [&] { folders.append(f); });
    }
}

} // namespace

QString folderWalkLocation()
{
    return procedureLocation(Procedure::FolderWalk);
}

void GetSubDirectories2016(QStringList &folders, bool recursive, Dialogs &dialogs)
{
    SeenFolders seen;
    for (const QString &folder : std::as_const(folders))
        seen.firstVisit(folder);
    walkLevel(folders, recursive, dialogs, seen);
}

QStringList ListFolderFiles(const QString &folder, const QString &pattern)
{
    QStringList names;
    names.reserve(100);
    const QString base = folder.endsWith(kPathSeparator) ? folder
                                                         : QString(folder + kPathSeparator);

    std::vector<FolderEntry> entries;
    try {
        entries = ReadFolderEntries(base, EntryKinds::NonFolders);
    } catch (const AppError &error) {
        // Searching a folder that is not there finds nothing; it is not an error.
        if (error.number() == ErrorNumber::PathNotFound)
            return {};
        throw;
    }
    const Wildcard wildcard(pattern);
    for (const FolderEntry &entry : entries) {
        if (!entry.nameIsText || !wildcard.matches(entry.name))
            continue;
        // The file test: the listing has just looked at the entry, and says whether
        // it is a regular file (or leads to one); asking the disk again for every
        // file would double the cost of a large folder.
        if (!entry.isFile)
            continue;
        // Room for 100 names at first, then half as much again (at least 50) each
        // time it runs out: steps of a fixed 50 would copy a large folder's names
        // over and over.
        if (names.size() == names.capacity())
            names.reserve(names.capacity() + std::max<qsizetype>(50, names.capacity() / 2));
        names.append(entry.name);
    }
    return names;
}

bool MatchesWildcard(const QString &pattern, const QString &name)
{
    return Wildcard(pattern).matches(name);
}

bool HasUnsafeCharacters(const QString &name)
{
    // Names reach the tool intact on both platforms (UTF-8 on POSIX, UTF-16 on
    // Windows), so any text will do; only control characters, which no user types and
    // a line-based report could not show, and halves of a surrogate pair, which have
    // no text form, keep a folder out of the walk.
    if (!name.isValidUtf16())
        return true;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace orbivane
