// Win32 side of the work-folder guards (workfolder.h): LockFileEx on the lock file,
// and the owner and access list of an entry.
#include "workfolder.h"

#include "core/windowsheader.h"

#include <aclapi.h>
#include <sddl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orbivane {

namespace {

HANDLE asHandle(qintptr handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// The token's user and its default owner for new objects (the user, or Administrators
// for an elevated administrator), copied out of the token.
struct CurrentUser
{
    std::vector<char> user;
    std::vector<char> owner;
};

std::vector<char> tokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS kind)
{
    DWORD size = 0;
    ::GetTokenInformation(token, kind, nullptr, 0, &size);
    std::vector<char> buffer(size);
    if (size == 0 || !::GetTokenInformation(token, kind, buffer.data(), size, &size))
        return {};
    return buffer;
}

std::optional<CurrentUser> currentUser()
{
    HANDLE token = nullptr;
    if (!::OpenThreadToken(::GetCurrentThread(), TOKEN_QUERY, TRUE, &token)
        && !::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return std::nullopt;
    CurrentUser user{tokenInformation(token, TokenUser), tokenInformation(token, TokenOwner)};
    ::CloseHandle(token);
    if (user.user.empty() || user.owner.empty())
        return std::nullopt;
    return user;
}

PSID userSid(const CurrentUser &user)
{
    return reinterpret_cast<const TOKEN_USER *>(user.user.data())->User.Sid;
}

PSID ownerSid(const CurrentUser &user)
{
    return reinterpret_cast<const TOKEN_OWNER *>(user.owner.data())->Owner;
}

bool isWellKnown(PSID sid, WELL_KNOWN_SID_TYPE type)
{
    return ::IsWellKnownSid(sid, type) != FALSE;
}

// Whether an allowed entry of the access list lets someone other than the user, the
// owner, SYSTEM or Administrators change the entry or what it holds.
bool othersMayChange(PACL acl, PSID owner, const CurrentUser &user)
{
    constexpr ACCESS_MASK kChanging = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_DELETE_CHILD
                                      | FILE_WRITE_EA | DELETE | WRITE_DAC | WRITE_OWNER
                                      | GENERIC_WRITE | GENERIC_ALL;
    ACL_SIZE_INFORMATION size{};
    if (!::GetAclInformation(acl, &size, sizeof size, AclSizeInformation))
        return true;
    for (DWORD i = 0; i < size.AceCount; ++i) {
        void *entry = nullptr;
        if (!::GetAce(acl, i, &entry))
            return true;
        const auto *header = static_cast<const ACE_HEADER *>(entry);
        // Entries that only pass down to new children do not apply to this entry.
        if (header->AceFlags & INHERIT_ONLY_ACE)
            continue;
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE) {
            // Denials only take rights away; other allowing kinds are not expected here.
            if (header->AceType == ACCESS_DENIED_ACE_TYPE)
                continue;
            return true;
        }
        const auto *allowed = static_cast<const ACCESS_ALLOWED_ACE *>(entry);
        if (!(allowed->Mask & kChanging))
            continue;
        PSID sid = const_cast<DWORD *>(&allowed->SidStart);
        if (::EqualSid(sid, userSid(user)) || ::EqualSid(sid, owner)
            || ::EqualSid(sid, ownerSid(user)) || isWellKnown(sid, WinLocalSystemSid)
            || isWellKnown(sid, WinBuiltinAdministratorsSid)
            || isWellKnown(sid, WinCreatorOwnerSid))
            continue;
        return true;
    }
    return false;
}

} // namespace

WorkFolderLock::Attempt WorkFolderLock::tryTake(const QString &folder)
{
    if (held())
        return Attempt::Taken;
    if (folder.isEmpty() || folder.contains(QChar(u'\0')))
        return Attempt::Unavailable;
    const std::wstring path =
        QString(folder + u'\\' + QString::fromUtf16(kRunLockFileName)).toStdWString();
    // The lock file is never written; a link planted in its place is opened as the
    // link itself, never followed. Others may open it too, so that a shared work
    // folder still serialises everyone.
    constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShare, nullptr,
                                  OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED)
        handle = ::CreateFileW(path.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return Attempt::Unavailable;
    OVERLAPPED whole{};
    if (!::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                      MAXDWORD, &whole)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(handle);
        return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Attempt::Busy
                                                                          : Attempt::Unavailable;
    }
    m_handle = reinterpret_cast<qintptr>(handle);
    return Attempt::Taken;
}

void WorkFolderLock::release()
{
    if (m_handle >= 0) {
        // Unlocked before the close: a lock left to the close is given up only when
        // the system gets round to it.
        OVERLAPPED whole{};
        ::UnlockFileEx(asHandle(m_handle), 0, MAXDWORD, MAXDWORD, &whole);
        ::CloseHandle(asHandle(m_handle));
        m_handle = -1;
    }
}

bool makePrivateFolder(const QString &folder)
{
    // TEMP is the user's own; the folder made in it inherits its access list.
    ::CreateDirectoryW(folder.toStdWString().c_str(), nullptr);
    return IsOwnPrivateEntry(folder);
}

bool IsOwnPrivateEntry(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return false;
    const std::wstring wide = path.toStdWString();
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        || (attributes & FILE_ATTRIBUTE_DEVICE))
        return false;

    PSID owner = nullptr;
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(wide.c_str(), SE_FILE_OBJECT,
                                OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner,
                                nullptr, &acl, nullptr, &descriptor)
        != ERROR_SUCCESS)
        return false;
    const std::unique_ptr<void, HLOCAL(WINAPI *)(HLOCAL)> freeDescriptor(descriptor, &::LocalFree);
    const std::optional<CurrentUser> user = currentUser();
    if (!user || !owner)
        return false;
    if (!::EqualSid(owner, userSid(*user)) && !::EqualSid(owner, ownerSid(*user)))
        return false;
    // No access list at all grants everyone everything.
    if (!acl)
        return false;
    return !othersMayChange(acl, owner, *user);
}

} // namespace orbivane
