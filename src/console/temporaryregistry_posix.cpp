// POSIX side of the list of temporary files: one small file per named temporary file,
// named like it and holding the absolute path of its folder.
#include "console/temporaryregistry.h"

#include "console/temporaryname.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbivane::console {
namespace {

// The folder of the list; empty when neither XDG_STATE_HOME nor HOME names a place.
std::string registryPath()
{
    const char *state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return std::string(state) + "/orbivane/temporaries";
    const char *home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/state/orbivane/temporaries";
    return {};
}

// The list's folder, opened; made (private to the user) when `make` is set. -1 with
// errno set when it cannot be had.
int openRegistry(bool make)
{
    const std::string path = registryPath();
    if (path.empty()) {
        errno = ENOTDIR;
        return -1;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT || !make)
        return fd;
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return -1;
        if (slash == std::string::npos)
            break;
    }
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The absolute path of the open folder `folderFd`, opened as `folderPath`; empty when it
// cannot be told (the path no longer leads to that folder).
std::string absoluteFolderPath(int folderFd, const std::string &folderPath)
{
    std::string path = folderPath.empty() ? std::string("/") : folderPath;
    if (path[0] != '/') {
        char current[4096];
        if (!::getcwd(current, sizeof current))
            return {};
        path = std::string(current) + "/" + path;
    }
    struct stat named
    {
    }, opened{};
    if (::stat(path.c_str(), &named) != 0 || ::fstat(folderFd, &opened) != 0
        || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return {};
    return path;
}

std::string readRecord(int registryFd, const char *name)
{
    const int fd = ::openat(registryFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    std::string text(4096, '\0');
    const ssize_t got = ::read(fd, text.data(), text.size());
    ::close(fd);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

// Removes the file `name` in the folder at `folderPath` if it is a regular file of this
// user.
void removeLeftover(const std::string &folderPath, const std::string &name)
{
    if (folderPath.empty() || folderPath[0] != '/')
        return;
    const int folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    struct stat info
    {
    };
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
        && info.st_uid == ::geteuid())
        ::unlinkat(folder, name.c_str(), 0);
    ::close(folder);
}

} // namespace

Recorded recordTemporary(int folderFd, const std::string &folderPathGiven, const std::string &name)
{
    const std::string folderPath = absoluteFolderPath(folderFd, folderPathGiven);
    if (folderPath.empty())
        return Recorded::unavailable;
    const int registry = openRegistry(true);
    if (registry < 0)
        return Recorded::unavailable;
    const int fd = ::openat(registry, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    const int error = errno;
    ::close(registry);
    if (fd < 0)
        return error == EEXIST ? Recorded::nameTaken : Recorded::unavailable;
    const bool written = ::write(fd, folderPath.data(), folderPath.size())
                         == static_cast<ssize_t>(folderPath.size());
    ::close(fd);
    if (!written) {
        forgetTemporary(name);
        return Recorded::unavailable;
    }
    return Recorded::yes;
}

void forgetTemporary(const std::string &name)
{
    const std::string path = registryPath();
    if (!path.empty())
        ::unlink((path + "/" + name).c_str());
}

bool removeRecordedLeftovers(const std::string &hostTag)
{
    const int registry = openRegistry(false);
    if (registry < 0)
        return errno == ENOENT; // never used: nothing was recorded
    const int listing = ::dup(registry);
    DIR *records = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!records) {
        if (listing >= 0)
            ::close(listing);
        ::close(registry);
        return false;
    }
    while (const dirent *entry = ::readdir(records)) {
        const std::string name = entry->d_name;
        // Only the records of this machine: a shared home holds those of others too.
        const auto maker = temporaryNameMaker(name, hostTag);
        if (!maker || *maker == ::getpid())
            continue;
        if (::kill(static_cast<pid_t>(*maker), 0) == 0 || errno != ESRCH)
            continue;
        removeLeftover(readRecord(registry, name.c_str()), name);
        ::unlinkat(registry, name.c_str(), 0);
    }
    ::closedir(records);
    ::close(registry);
    return true;
}

} // namespace orbivane::console
