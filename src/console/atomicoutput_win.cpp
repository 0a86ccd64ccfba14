// Win32 side of AtomicOutput: a hidden-named temporary file in the target's folder,
// flushed with FlushFileBuffers and moved over the target by MoveFileExW (replace,
// write through). Windows has no unnamed files, so a killed run leaves its temporary
// file behind; its name tells which process made it, and the next output into the
// folder removes it once OpenProcess says that process is gone.
//
// Windows has no permission bits: a new file takes the folder's inherited access
// rules, and commit() ignores `mode`. In place, the result keeps the input's own
// security descriptor and read-only attribute (a read-only target is replaced by
// renaming it aside, see replaceOpenFile).
#include "console/atomicoutput.h"

#include "console/cachedinput.h"
#include "console/inputfile.h"
#include "console/temporaryname.h"
#include "console/win32text.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <bcrypt.h>

namespace orbivane::console {
namespace {

// The errno closest to a Win32 error, so messages read as on POSIX.
int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DIRECTORY: return ENOTDIR;
    default: return EIO;
    }
}

// A file that another program holds open: the reason says what the user can do, and
// the error still compares equal to "permission denied".
class HeldOpenCategory final : public std::error_category
{
public:
    const char *name() const noexcept override { return "held open"; }
    std::string message(int) const override
    {
        return "the file is open in another program: close the file in the other program "
               "and try again";
    }
    std::error_condition default_error_condition(int) const noexcept override
    {
        return std::errc::permission_denied;
    }
};

[[noreturn]] void fail(const char *what, DWORD error = ::GetLastError())
{
    static const HeldOpenCategory heldOpen;
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
        || error == ERROR_USER_MAPPED_FILE)
        throw std::system_error(EACCES, heldOpen, what);
    throw std::system_error(errnoOf(error), std::generic_category(), what);
}

HANDLE handleOf(int fd)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

const std::string &hostTag()
{
    static const std::string tag = [] {
        wchar_t name[256] = {};
        DWORD length = 255;
        if (!::GetComputerNameExW(ComputerNameDnsHostname, name, &length))
            length = 0;
        return hostTagOf(utf8FromWide(std::wstring(name, length)));
    }();
    return tag;
}

long thisProcess()
{
    return static_cast<long>(::GetCurrentProcessId());
}

std::uint64_t random48()
{
    unsigned char bytes[6] = {};
    if (::BCryptGenRandom(nullptr, bytes, sizeof bytes, BCRYPT_USE_SYSTEM_PREFERRED_RNG) != 0) {
        // Uniqueness is enforced by CREATE_NEW anyway; this only spreads names.
        const auto seed = static_cast<unsigned long long>(::GetTickCount64())
                          ^ static_cast<unsigned long long>(thisProcess());
        for (std::size_t i = 0; i < sizeof bytes; ++i)
            bytes[i] = static_cast<unsigned char>(seed >> (i * 5));
    }
    std::uint64_t random = 0;
    for (unsigned char b : bytes)
        random = (random << 8) | b;
    return random;
}

std::string randomHiddenName(long pid = thisProcess())
{
    return temporaryName(hostTag(), pid, random48());
}

// Whether process `pid` may still be running: only a definite "no such process"
// counts as gone (a process we may not query is alive as far as we know).
bool processGone(long pid)
{
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                         static_cast<DWORD>(pid));
    if (!process)
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool ended = ::GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    ::CloseHandle(process);
    return ended;
}

std::wstring joined(const std::wstring &folder, const std::string &name)
{
    return folder + L'\\' + wideFromUtf8(name);
}

// Removes the temporary files that earlier runs of the tool on this machine left in
// the folder when they were killed: only plain files with names of ours, and only when
// the process that made them is gone. Best effort: nothing here may stop the run.
void removeLeftovers(const std::wstring &folder)
{
    WIN32_FIND_DATAW entry{};
    // Only this machine's names: the file system filters them, so few entries come back.
    const std::wstring pattern = folder + L"\\.orbivane-" + wideFromUtf8(hostTag()) + L"-*.tmp";
    const HANDLE listing = ::FindFirstFileW(pattern.c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return;
    do {
        if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            != 0)
            continue;
        const std::string name = utf8FromWide(entry.cFileName);
        const auto maker = temporaryNameMaker(name, hostTag());
        if (!maker || *maker == thisProcess() || !processGone(*maker))
            continue;
        ::DeleteFileW(joined(folder, name).c_str());
    } while (::FindNextFileW(listing, &entry));
    ::FindClose(listing);
}

// A file that is open (the input of an in-place run is, until the end) or read-only
// cannot be replaced, but it can be renamed: the old file steps aside under a name
// that no clean-up ever removes, the new one takes its name, and the old one is
// deleted (for good once the last handle on it closes). Should the run end between
// the two renames, the old file is still there under that name, never lost.
bool replaceOpenFile(const std::wstring &temp, const std::wstring &target)
{
    const std::wstring aside = target + L".orbivane-replaced-" + std::to_wstring(random48());
    if (!::MoveFileExW(target.c_str(), aside.c_str(), MOVEFILE_WRITE_THROUGH))
        return false;
    if (!::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        ::MoveFileExW(aside.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
        ::SetLastError(error);
        return false;
    }
    ::SetFileAttributesW(aside.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(aside.c_str());
    return true;
}

// The folder of a target path as AtomicOutput makes it (folder, separator, name).
std::wstring folderOfTarget(const std::string &targetPath)
{
    return widePath(targetPath.substr(0, targetPath.find_last_of("/\\")));
}

// What the file or folder at `path` is now; nullopt when there is none. Opened only to
// read its attributes, which no other program's sharing mode can refuse.
std::optional<FileStamp> stampOfPath(const std::wstring &path)
{
    const HANDLE file = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY);
    if (fd < 0) {
        ::CloseHandle(file);
        return std::nullopt;
    }
    const auto stamp = stampOf(fd);
    ::_close(fd);
    return stamp;
}

// Whether `error` means the file system keeps no access rules (FAT, some shares).
bool keepsNoAccessRules(DWORD error)
{
    return error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION
           || error == ERROR_CALL_NOT_IMPLEMENTED;
}

// The parts of the open file's security descriptor named by `parts`, self-relative;
// empty where the file system keeps none.
std::vector<unsigned char> securityOf(HANDLE file, SECURITY_INFORMATION parts)
{
    DWORD needed = 0;
    ::GetKernelObjectSecurity(file, parts, nullptr, 0, &needed);
    std::vector<unsigned char> descriptor(needed);
    if (needed == 0
        || !::GetKernelObjectSecurity(file, parts, descriptor.data(), needed, &needed)) {
        const DWORD error = ::GetLastError();
        if (keepsNoAccessRules(error))
            return {};
        fail("cannot read the input file's access rules", error);
    }
    return descriptor;
}

} // namespace

struct AtomicOutput::Source
{
    FileStamp read;
    bool readOnly = false;
    std::vector<unsigned char> security; // its owner, group and access rules
};

std::string temporaryFileName(long pid)
{
    return randomHiddenName(pid);
}

AtomicOutput::AtomicOutput(const std::string &folder, const std::string &fileName)
    // Joined as the folder is written, so the target reads as one path ("C:/In/a.pdf",
    // "C:\\In\\a.pdf"), as the input's path does.
    : m_targetPath(folder + (folder.find('/') != std::string::npos ? "/" : "\\") + fileName)
    , m_fileName(fileName)
{
    // "" is the root of the current drive, as "\" names it.
    const std::wstring wideFolder = folder.empty() ? std::wstring() : widePath(folder);
    const DWORD attributes = ::GetFileAttributesW(
        wideFolder.empty() ? L"\\" : (wideFolder + L"\\").c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
            || error == ERROR_INVALID_NAME) {
            // A file in the folder's place answers "path not found" to "<file>\".
            const DWORD plain = wideFolder.empty() ? INVALID_FILE_ATTRIBUTES
                                                   : ::GetFileAttributesW(wideFolder.c_str());
            if (plain != INVALID_FILE_ATTRIBUTES && (plain & FILE_ATTRIBUTE_DIRECTORY) == 0)
                fail("output folder is not a folder", ERROR_DIRECTORY);
            fail("output folder does not exist", error);
        }
        fail("cannot open the output folder", error);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        fail("output folder is not a folder", ERROR_DIRECTORY);

    removeLeftovers(wideFolder);

    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = randomHiddenName();
        // Others may read it (the check reads it back through our own handle anyway);
        // nobody may write it, and it may be renamed while open.
        const HANDLE file = ::CreateFileW(joined(wideFolder, name).c_str(),
                                          GENERIC_READ | GENERIC_WRITE | DELETE,
                                          FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            m_fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDWR | _O_BINARY);
            if (m_fd < 0) {
                ::CloseHandle(file);
                ::DeleteFileW(joined(wideFolder, name).c_str());
                fail("cannot create a file in the output folder", ERROR_TOO_MANY_OPEN_FILES);
            }
            m_tempName = std::move(name);
            return;
        }
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            continue;
        if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT)
            fail("output folder is not writable", error);
        fail("cannot create a file in the output folder", error);
    }
    fail("cannot create a file in the output folder", ERROR_FILE_EXISTS);
}

void AtomicOutput::nameUnnamedFile(unsigned)
{
    // Every temporary file is named on Windows.
}

AtomicOutput::~AtomicOutput()
{
    discard();
}

void AtomicOutput::discard() noexcept
{
    if (m_fd >= 0)
        ::_close(m_fd);
    m_fd = -1;
    if (!m_committed && !m_tempName.empty()) {
        const std::wstring temp = joined(folderOfTarget(m_targetPath), m_tempName);
        // It may have been made read-only already (see finishFile).
        ::SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(temp.c_str());
    }
    m_tempName.clear();
}

void AtomicOutput::write(const void *data, std::size_t length)
{
    const HANDLE file = handleOf(m_fd);
    const auto *bytes = static_cast<const unsigned char *>(data);
    while (length > 0) {
        OVERLAPPED position{};
        position.Offset = static_cast<DWORD>(m_size & 0xffffffffu);
        position.OffsetHigh = static_cast<DWORD>(m_size >> 32);
        const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(length, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes, ask, &written, &position) || written == 0)
            fail("cannot write the output file");
        bytes += written;
        length -= written;
        m_size += written;
    }
}

void AtomicOutput::appendFileBytes(int inputFd, std::uint64_t length)
{
    static thread_local char buffer[1 << 16];
    std::uint64_t from = 0;
    while (from < length) {
        const std::size_t chunk = static_cast<std::size_t>(
            std::min<std::uint64_t>(length - from, sizeof buffer));
        std::size_t got = 0;
        try {
            got = readFully(inputFd, buffer, chunk, from);
        } catch (const std::exception &) {
            fail("cannot read the input file");
        }
        if (got == 0)
            fail("input file became shorter while it was copied", ERROR_HANDLE_EOF);
        write(buffer, got);
        from += got;
    }
}

void AtomicOutput::startWriteBack()
{
    // Windows has no flush that does not wait; FlushFileBuffers before the rename does it all.
}

void AtomicOutput::restart()
{
    const HANDLE file = handleOf(m_fd);
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) || !::SetEndOfFile(file))
        fail("cannot write the output file");
    m_size = 0;
}

std::shared_ptr<InputSource> AtomicOutput::readBack() const
{
    return readerFor(m_fd, "written file");
}

bool AtomicOutput::guardSource(const InputFile &input, const std::string &inputFolder)
{
    const std::wstring folder = folderOfTarget(m_targetPath);
    const auto outputFolder = stampOfPath(folder.empty() ? std::wstring(L"\\") : folder + L"\\");
    const auto sourceFolder = inputFolder.empty() ? std::nullopt
                                                  : stampOfPath(widePath(inputFolder));
    const bool sameFolder = outputFolder && sourceFolder && outputFolder->sameFile(*sourceFolder);
    if (!sameFolder) {
        const auto target = stampOfPath(joined(folder, m_fileName));
        if (!target || !target->sameFile(input.stamp()))
            return false;
    }
    const HANDLE file = handleOf(input.fd());
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info))
        fail("cannot read the input file");
    m_source.reset(
        new Source{input.stamp(), (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0,
                   securityOf(file, OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION
                                        | DACL_SECURITY_INFORMATION)});
    return true;
}

// Gives the closed temporary file what the input had besides its bytes.
void AtomicOutput::finishFile(unsigned)
{
    if (!m_source)
        return;
    const std::wstring temp = joined(folderOfTarget(m_targetPath), m_tempName);
    if (!m_source->security.empty()) {
        auto *descriptor = reinterpret_cast<PSECURITY_DESCRIPTOR>(m_source->security.data());
        // The file is ours, so its access rules may be set; owner and group only with
        // the privilege to give a file away, which most users lack.
        if (!::SetFileSecurityW(temp.c_str(), DACL_SECURITY_INFORMATION, descriptor)
            && !keepsNoAccessRules(::GetLastError()))
            fail("cannot give the output file the input's access rules");
        ::SetFileSecurityW(temp.c_str(), OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION,
                           descriptor);
    }
    // Set as a whole: what the temporary file shows besides (wine calls a name with a
    // leading dot hidden) is no attribute of the result.
    if (m_source->readOnly
        && !::SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE))
        fail("cannot make the output file read-only");
}

void AtomicOutput::checkSourceUnchanged() const
{
    if (m_source && stampOfPath(joined(folderOfTarget(m_targetPath), m_fileName)) != m_source->read)
        throw SourceChanged();
}

void AtomicOutput::commit(unsigned mode)
{
    if (!::FlushFileBuffers(handleOf(m_fd)))
        fail("cannot write the output file");
    ::_close(m_fd);
    m_fd = -1;
    finishFile(mode);

    const std::wstring folder = folderOfTarget(m_targetPath);
    const std::wstring target = joined(folder, m_fileName);
    const std::wstring temp = joined(folder, m_tempName);
    // As late as can be: between this and the move, only a save that lands within
    // these microseconds could still be replaced.
    checkSourceUnchanged();
    if (!::MoveFileExW(temp.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        const DWORD existing = ::GetFileAttributesW(target.c_str());
        if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_DIRECTORY) != 0)
            fail("a folder of the output file's name is in the way", error);
        if (existing == INVALID_FILE_ATTRIBUTES || error != ERROR_ACCESS_DENIED)
            fail("cannot put the output file in place", error);
        // Its own error tells a file held open by another program from one we may
        // not replace.
        if (!replaceOpenFile(temp, target))
            fail("cannot put the output file in place");
    }
    m_committed = true;
    discard();
}

} // namespace orbivane::console
