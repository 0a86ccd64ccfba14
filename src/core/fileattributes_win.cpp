// Win32 side of the file-system seam (fileattributes.h). The attribute bits are the
// file system's own: the classic values are the Win32 ones.
#include "fileattributes.h"

#include "apperror.h"

#include <QRandomGenerator>

#include "windowsheader.h"

#include <memory>
#include <string>

namespace orbivane {

namespace {

constexpr DWORD kKnownAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN
                                   | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY
                                   | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_REPARSE_POINT;
static_assert(FILE_ATTRIBUTE_READONLY == FileAttribute::ReadOnly
              && FILE_ATTRIBUTE_HIDDEN == FileAttribute::Hidden
              && FILE_ATTRIBUTE_SYSTEM == FileAttribute::System
              && FILE_ATTRIBUTE_DIRECTORY == FileAttribute::Directory
              && FILE_ATTRIBUTE_ARCHIVE == FileAttribute::Archive
              && FILE_ATTRIBUTE_REPARSE_POINT == FileAttribute::Alias);

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// The path as the wide API takes it; nothing for a text the API would read as a
// different path (a NUL ends a wide string early).
std::optional<std::wstring> widePath(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return std::nullopt;
    return path.toStdWString();
}

std::wstring wideOrEmpty(const QString &path)
{
    return widePath(path).value_or(std::wstring());
}

QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && isSeparator(path.back()) && !(path.size() == 3 && path[1] == u':'))
        path.chop(1);
    return path;
}

// The folder part of a path ("." for a bare name; a drive root keeps its "\").
QString parentOf(const QString &path)
{
    const QString trimmed = withoutTrailingSeparator(path);
    qsizetype last = trimmed.size() - 1;
    while (last >= 0 && !isSeparator(trimmed[last]))
        --last;
    if (last < 0)
        return trimmed.size() >= 2 && trimmed[1] == u':' ? trimmed.left(2) : QStringLiteral(".");
    if (last == 0)
        return trimmed.left(1);
    if (last == 2 && trimmed[1] == u':')
        return trimmed.left(3);
    return trimmed.left(last);
}

bool isFolder(const QString &path)
{
    const std::optional<std::wstring> wide = widePath(path);
    if (!wide)
        return false;
    const DWORD attributes = ::GetFileAttributesW(wide->c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The classic error for a failed call on path. A missing entry is "File not found"
// when its folder exists and "Path not found" when the folder itself is missing.
AppError errorFor(DWORD error, const QString &path, bool aboutFolder = false)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        if (aboutFolder || !isFolder(parentOf(path)))
            return AppError::standard(ErrorNumber::PathNotFound);
        return AppError::standard(ErrorNumber::FileNotFound);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE: return AppError::standard(ErrorNumber::PathNotFound);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD: return AppError::standard(ErrorNumber::PermissionDenied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return AppError::standard(ErrorNumber::DiskFull);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return AppError::standard(ErrorNumber::FileAlreadyExists);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return AppError::standard(ErrorNumber::OutOfMemory);
    default: return AppError::standard(ErrorNumber::PathFileAccessError);
    }
}

class Handle
{
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE)
        : m_handle(handle)
    {
    }
    ~Handle()
    {
        if (valid())
            ::CloseHandle(m_handle);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    HANDLE get() const { return m_handle; }
    // Closes now and reports the result, since a failed close can mean lost data.
    bool close()
    {
        const BOOL closed = ::CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return closed != 0;
    }

private:
    HANDLE m_handle;
};

// Opens path for reading its identity or attributes only; folders included.
HANDLE openForQuery(const std::wstring &path)
{
    return ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

QList<QString> &writeProtectedForTesting()
{
    static QList<QString> folders;
    return folders;
}

// Fails as the file system fails in a write-protected folder, while a test says so.
void refuseIfWriteProtectedForTesting(const QString &folder, const QString &subject,
                                      bool aboutFolder)
{
    const QString key = withoutTrailingSeparator(folder);
    for (const QString &protectedFolder : std::as_const(writeProtectedForTesting())) {
        if (protectedFolder.compare(key, Qt::CaseInsensitive) == 0)
            throw errorFor(ERROR_ACCESS_DENIED, subject, aboutFolder);
    }
}

QString joined(const QString &folder, const QString &name)
{
    if (!folder.isEmpty() && isSeparator(folder.back()))
        return folder + name;
    return folder + u'\\' + name;
}

// A new, empty temporary file in folder, made with CREATE_NEW so nothing already
// there (a planted link included) is ever written through. Its name starts with "."
// so that it reads as the program's own; it is not marked hidden, since the
// attributes it carries become the destination's.
struct TemporaryFile
{
    QString path;
    std::unique_ptr<Handle> handle;
};

TemporaryFile createTemporaryIn(const QString &folder)
{
    refuseIfWriteProtectedForTesting(folder, folder, true);
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = QStringLiteral(".orbivane-");
        for (int i = 0; i < 10; ++i)
            name += QChar(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        name += QStringLiteral(".tmp");
        const QString path = joined(folder, name);
        const HANDLE handle = ::CreateFileW(wideOrEmpty(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            return {path, std::make_unique<Handle>(handle)};
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            throw errorFor(error, folder, true);
    }
    throw AppError::standard(ErrorNumber::PathFileAccessError);
}

void writeAll(HANDLE handle, const char *data, qsizetype size, const QString &path)
{
    while (size > 0) {
        const DWORD chunk = DWORD(std::min<qsizetype>(size, qsizetype{1} << 30));
        DWORD written = 0;
        if (!::WriteFile(handle, data, chunk, &written, nullptr))
            throw errorFor(::GetLastError(), path);
        data += written;
        size -= written;
    }
}

// Flushes (when durable) and closes the temporary file, gives it its final
// attributes, then moves it over destination in one step. Removes the temporary file
// when anything fails, so a failure leaves no trace.
void commitTemporary(TemporaryFile &temp, const QString &destination, Durability durability,
                     std::optional<DWORD> attributes)
{
    const bool durable = durability == Durability::Durable;
    if (durable && !::FlushFileBuffers(temp.handle->get()))
        throw errorFor(::GetLastError(), destination);
    if (!temp.handle->close())
        throw errorFor(::GetLastError(), destination);
    const std::wstring from = wideOrEmpty(temp.path);
    if (attributes && !::SetFileAttributesW(from.c_str(), *attributes))
        throw errorFor(::GetLastError(), destination);
    DWORD flags = MOVEFILE_REPLACE_EXISTING;
    if (durable)
        flags |= MOVEFILE_WRITE_THROUGH;
    const std::wstring to = wideOrEmpty(destination);
    if (::MoveFileExW(from.c_str(), to.c_str(), flags))
        return;
    DWORD error = ::GetLastError();
    // Windows refuses to rename over a read-only file, where POSIX only asks whether
    // the folder may be written. A copy that replaces a file is allowed to replace a
    // read-only one (rewriting a read-only file was refused before it got here), so the
    // mark is taken off for the move and put back when the move fails.
    const DWORD existing = ::GetFileAttributesW(to.c_str());
    if (error == ERROR_ACCESS_DENIED && existing != INVALID_FILE_ATTRIBUTES
        && (existing & FILE_ATTRIBUTE_READONLY) && !(existing & FILE_ATTRIBUTE_DIRECTORY)
        && ::SetFileAttributesW(to.c_str(), existing & ~FILE_ATTRIBUTE_READONLY)) {
        if (::MoveFileExW(from.c_str(), to.c_str(), flags))
            return;
        error = ::GetLastError();
        ::SetFileAttributesW(to.c_str(), existing);
    }
    throw errorFor(error, destination);
}

template<class Fill>
void replaceThroughTemporary(const QString &destination, Durability durability,
                             std::optional<DWORD> attributes, Fill &&fill)
{
    if (!widePath(destination) || isSeparator(destination.back()))
        throw AppError::standard(ErrorNumber::PathFileAccessError);
    TemporaryFile temp = createTemporaryIn(parentOf(destination));
    try {
        fill(temp.handle->get());
        commitTemporary(temp, destination, durability, attributes);
    } catch (...) {
        temp.handle.reset();
        const std::wstring path = wideOrEmpty(temp.path);
        ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(path.c_str());
        throw;
    }
}

// The attributes a copy or a rewrite carries over: the user's own choices, never the
// kind of entry.
constexpr DWORD kCarriedAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN
                                     | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

DWORD carried(DWORD attributes)
{
    const DWORD kept = attributes & kCarriedAttributes;
    return kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept;
}

QDateTime fromFileTime(const FILETIME &time)
{
    // 100-ns steps since 1601-01-01, which lies 11644473600 s before the Unix epoch.
    const qint64 ticks = (qint64(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return QDateTime::fromMSecsSinceEpoch(ticks / 10000 - 11644473600000LL, Qt::UTC);
}

} // namespace

std::optional<int> FileAttributesOf(const QString &path)
{
    const std::optional<std::wstring> wide = widePath(path);
    if (!wide)
        return std::nullopt;
    const DWORD attributes = ::GetFileAttributesW(wide->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return int(attributes & kKnownAttributes);
}

std::optional<QDateTime> LastModifiedOf(const QString &path)
{
    const std::optional<std::wstring> wide = widePath(path);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!wide || !::GetFileAttributesExW(wide->c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return fromFileTime(data.ftLastWriteTime);
}

bool CanOpenExistingFile(const QString &path)
{
    const std::optional<std::wstring> wide = widePath(path);
    if (!wide)
        return false;
    // No access rights: an attribute query. Without backup semantics a folder cannot
    // be opened, so a folder answers false as it should.
    const Handle handle(::CreateFileW(wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING,
                                      FILE_FLAG_NO_BUFFERING | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    // Device names (NUL, CON, COM1) open too, but are no files to rotate.
    return handle.valid() && ::GetFileType(handle.get()) == FILE_TYPE_DISK;
}

std::optional<FileIdentity> FileIdentityOf(const QString &path)
{
    const std::optional<std::wstring> wide = widePath(path);
    if (!wide)
        return std::nullopt;
    const Handle handle(openForQuery(*wide));
    BY_HANDLE_FILE_INFORMATION info;
    if (!handle.valid() || !::GetFileInformationByHandle(handle.get(), &info))
        return std::nullopt;
    return FileIdentity{std::uint64_t(info.dwVolumeSerialNumber),
                        (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

void RemoveFile(const QString &path, bool evenReadOnly)
{
    const std::optional<std::wstring> wide = widePath(path);
    if (!wide)
        throw AppError::standard(ErrorNumber::PathNotFound);
    const DWORD attributes = ::GetFileAttributesW(wide->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        throw errorFor(::GetLastError(), path);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        throw AppError::standard(ErrorNumber::FileNotFound);
    const bool readOnly = attributes & FILE_ATTRIBUTE_READONLY;
    if (readOnly && !evenReadOnly)
        throw AppError::standard(ErrorNumber::PathFileAccessError);
    refuseIfWriteProtectedForTesting(parentOf(path), path, false);
    if (readOnly && !::SetFileAttributesW(wide->c_str(), attributes & ~FILE_ATTRIBUTE_READONLY))
        throw errorFor(::GetLastError(), path);
    if (!::DeleteFileW(wide->c_str())) {
        const DWORD error = ::GetLastError();
        if (readOnly) // the file stays: it keeps its protection too
            ::SetFileAttributesW(wide->c_str(), attributes);
        throw errorFor(error, path);
    }
}

WriteProtectedFolderForTesting::WriteProtectedFolderForTesting(const QString &folder)
    : m_folder(withoutTrailingSeparator(folder).toUtf8())
{
    writeProtectedForTesting().append(QString::fromUtf8(m_folder));
}

WriteProtectedFolderForTesting::~WriteProtectedFolderForTesting()
{
    writeProtectedForTesting().removeOne(QString::fromUtf8(m_folder));
}

void ReplaceFileWithCopy(const QString &source, const QString &destination, Durability durability)
{
    const std::optional<std::wstring> from = widePath(source);
    if (!from)
        throw AppError::standard(ErrorNumber::FileNotFound);
    const Handle in(::CreateFileW(from->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!in.valid())
        throw errorFor(::GetLastError(), source);
    BY_HANDLE_FILE_INFORMATION info;
    if (::GetFileType(in.get()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(in.get(), &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        throw AppError::standard(ErrorNumber::FileNotFound);

    replaceThroughTemporary(destination, durability, carried(info.dwFileAttributes),
                            [&](HANDLE out) {
                                static constexpr DWORD chunk = 256 * 1024;
                                const std::unique_ptr<char[]> buffer(new char[chunk]);
                                for (;;) {
                                    DWORD got = 0;
                                    if (!::ReadFile(in.get(), buffer.get(), chunk, &got, nullptr))
                                        throw errorFor(::GetLastError(), source);
                                    if (got == 0)
                                        break;
                                    writeAll(out, buffer.get(), got, destination);
                                }
                            });
}

void ReplaceFileWithBytes(const QString &path, const QByteArray &bytes, Durability durability)
{
    std::optional<DWORD> keep;
    if (const std::optional<std::wstring> wide = widePath(path)) {
        const DWORD attributes = ::GetFileAttributesW(wide->c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (attributes & FILE_ATTRIBUTE_DIRECTORY)
                throw AppError::standard(ErrorNumber::PathFileAccessError);
            // A read-only file is the user's choice; writing refuses it as it always has.
            if (attributes & FILE_ATTRIBUTE_READONLY)
                throw AppError::standard(ErrorNumber::PathFileAccessError);
            keep = carried(attributes);
        }
    }
    replaceThroughTemporary(path, durability, keep, [&](HANDLE out) {
        writeAll(out, bytes.constData(), bytes.size(), path);
    });
}

void MakeFolder(const QString &path)
{
    const std::optional<std::wstring> wide = widePath(path);
    if (!wide)
        throw AppError::standard(ErrorNumber::PathNotFound);
    refuseIfWriteProtectedForTesting(parentOf(path), path, true);
    if (!::CreateDirectoryW(wide->c_str(), nullptr))
        throw errorFor(::GetLastError(), path, true);
}

void SetPermissionsLike(const QString &path, const QString &model)
{
    const std::optional<std::wstring> from = widePath(model);
    const std::optional<std::wstring> to = widePath(path);
    if (!from || !to)
        throw AppError::standard(ErrorNumber::PathNotFound);
    const DWORD modelAttributes = ::GetFileAttributesW(from->c_str());
    if (modelAttributes == INVALID_FILE_ATTRIBUTES)
        throw errorFor(::GetLastError(), model);
    const DWORD attributes = ::GetFileAttributesW(to->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        throw errorFor(::GetLastError(), path);
    // On a folder the read-only bit only marks a customised folder; it never stops
    // writing into it, so folders are left as they are.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return;
    const DWORD wanted = (attributes & ~FILE_ATTRIBUTE_READONLY)
                         | (modelAttributes & FILE_ATTRIBUTE_READONLY);
    if (wanted != attributes && !::SetFileAttributesW(to->c_str(), wanted))
        throw errorFor(::GetLastError(), path);
}

QStringList FolderEntryNames(const QString &folder)
{
    if (!widePath(folder))
        throw AppError::standard(ErrorNumber::PathNotFound);
    const std::wstring pattern = wideOrEmpty(joined(folder, QStringLiteral("*")));
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr,
                                             FIND_FIRST_EX_LARGE_FETCH);
    QStringList names;
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // A folder without entries (a drive root can have none) finds nothing.
        if (error == ERROR_FILE_NOT_FOUND && isFolder(folder))
            return names;
        throw errorFor(error, folder, true);
    }
    const std::unique_ptr<void, BOOL(WINAPI *)(HANDLE)> closer(search, &::FindClose);
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (name != u"." && name != u"..")
            names.append(name);
    } while (::FindNextFileW(search, &found));
    const DWORD error = ::GetLastError();
    if (error != ERROR_NO_MORE_FILES)
        throw errorFor(error, folder, true);
    return names;
}

} // namespace orbivane
