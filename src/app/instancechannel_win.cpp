// Windows side of the instance channel (instancechannel.h): a named pipe for the user's
// SID and session, open to that user only, served by a small thread that hands what it
// reads to the channel's own thread.
#include "instancechannel.h"

#include "core/windowsheader.h"
#include "instancemessage.h"

#include <QDeadlineTimer>
#include <QMetaObject>

#include <aclapi.h>
#include <sddl.h>

#include <atomic>
#include <memory>
#include <vector>

namespace orbivane {

namespace {

constexpr wchar_t kPipePrefix[] = L"\\\\.\\pipe\\app.orbivane.Orbivane.window-";
// How long a start waits for the window's pipe while the window serves other starts
// (Explorer starts one per selected file, all at once).
constexpr int kBusyMilliseconds = 30000;
constexpr int kBufferBytes = 65536;

struct HandleCloser
{
    void operator()(HANDLE handle) const
    {
        if (handle && handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The token's information of class what (TokenUser, TokenOwner), or nothing.
std::vector<BYTE> tokenInformation(TOKEN_INFORMATION_CLASS what)
{
    HANDLE raw = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw))
        return {};
    Handle token(raw);
    DWORD size = 0;
    GetTokenInformation(token.get(), what, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size == 0 || !GetTokenInformation(token.get(), what, buffer.data(), size, &size))
        return {};
    return buffer;
}

PSID userSid(const std::vector<BYTE> &tokenUser)
{
    return tokenUser.empty() ? nullptr
                             : reinterpret_cast<const TOKEN_USER *>(tokenUser.data())->User.Sid;
}

QString sidText(PSID sid)
{
    LPWSTR text = nullptr;
    if (!sid || !ConvertSidToStringSidW(sid, &text))
        return {};
    const QString result = QString::fromWCharArray(text);
    LocalFree(text);
    return result;
}

// The pipe belongs to this user: created by a process of the user (owned by the user,
// or by the user's default owner when elevated).
bool ownedByThisUser(HANDLE pipe)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(pipe, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                        nullptr, nullptr, &descriptor)
        != ERROR_SUCCESS)
        return false;
    const std::vector<BYTE> user = tokenInformation(TokenUser);
    const std::vector<BYTE> defaultOwner = tokenInformation(TokenOwner);
    const bool ours =
        owner
        && ((userSid(user) && EqualSid(owner, userSid(user)))
            || (!defaultOwner.empty()
                && EqualSid(owner,
                            reinterpret_cast<const TOKEN_OWNER *>(defaultOwner.data())->Owner)));
    LocalFree(descriptor);
    return ours;
}

bool writeAll(HANDLE pipe, const QByteArray &bytes)
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(bytes.size() - sent, kBufferBytes));
        if (!WriteFile(pipe, bytes.constData() + sent, chunk, &written, nullptr) || written == 0)
            return false;
        sent += written;
    }
    return true;
}

enum class Delivery { Taken, NoWindow, Failed };

Delivery deliver(const std::wstring &name, const QList<QUrl> &items)
{
    const QDeadlineTimer deadline(kBusyMilliseconds);
    Handle pipe;
    for (;;) {
        // Identification only: the window may learn who sends, never act as them.
        pipe.reset(CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                               nullptr));
        if (pipe.get() != INVALID_HANDLE_VALUE)
            break;
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return Delivery::NoWindow;
        if (error != ERROR_PIPE_BUSY || deadline.hasExpired())
            return Delivery::Failed;
        WaitNamedPipeW(name.c_str(), DWORD(std::max<qint64>(1, deadline.remainingTime())));
    }
    if (!ownedByThisUser(pipe.get()))
        return Delivery::Failed;
    const QByteArray message = encodeInstanceMessage(items);
    if (message.isEmpty())
        return Delivery::Failed;
    // The window may come to the front: this start is what the user just did.
    ULONG server = 0;
    if (GetNamedPipeServerProcessId(pipe.get(), &server))
        AllowSetForegroundWindow(server);
    if (!writeAll(pipe.get(), message))
        return Delivery::Failed;
    char answer = 0;
    DWORD read = 0;
    return ReadFile(pipe.get(), &answer, 1, &read, nullptr) && read == 1
                   && answer == kInstanceMessageTaken
               ? Delivery::Taken
               : Delivery::Failed;
}

// The first instance of the pipe's name, for the user alone; none when a pipe of that
// name is there already (another window was first) or it cannot be made.
Handle createPipe(const std::wstring &name)
{
    const QString sid = sidText(userSid(tokenInformation(TokenUser)));
    if (sid.isEmpty())
        return {};
    // Protected: no access inherited; the user alone, full access.
    const std::wstring sddl = QString(QStringLiteral("D:P(A;;GA;;;") + sid + u')').toStdWString();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr))
        return {};
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    DWORD mode = PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT;
#ifdef PIPE_REJECT_REMOTE_CLIENTS
    mode |= PIPE_REJECT_REMOTE_CLIENTS;
#endif
    Handle pipe(CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                 mode, 1, kBufferBytes, kBufferBytes, 0, &attributes));
    LocalFree(descriptor);
    if (pipe.get() == INVALID_HANDLE_VALUE)
        return {};
    return pipe;
}

} // namespace

struct InstanceChannel::Listener
{
    Handle pipe;
    Handle thread;
    std::wstring name;
    std::atomic<bool> stopping{false};
    InstanceChannel *channel = nullptr;

    // Serves one sender after the other until the channel goes.
    void serve()
    {
        while (!stopping) {
            if (!ConnectNamedPipe(pipe.get(), nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) {
                if (stopping)
                    return;
                DisconnectNamedPipe(pipe.get());
                continue;
            }
            if (!stopping)
                serveOne();
            FlushFileBuffers(pipe.get());
            DisconnectNamedPipe(pipe.get());
        }
    }

    void serveOne()
    {
        QByteArray received;
        char buffer[kBufferBytes];
        for (;;) {
            const qsizetype size = instanceMessageSize(received);
            if (size < 0 || (size > 0 && received.size() > size))
                return;
            if (size > 0 && received.size() == size)
                break;
            DWORD read = 0;
            if (!ReadFile(pipe.get(), buffer, sizeof buffer, &read, nullptr) || read == 0)
                return;
            received.append(buffer, read);
        }
        const std::optional<QList<QUrl>> items = decodeInstanceMessage(received);
        if (!items || stopping)
            return;
        InstanceChannel *target = channel;
        QMetaObject::invokeMethod(
            target, [target, list = *items] { target->arrive(list); }, Qt::QueuedConnection);
        DWORD written = 0;
        WriteFile(pipe.get(), &kInstanceMessageTaken, 1, &written, nullptr);
    }

    static DWORD WINAPI run(void *self)
    {
        static_cast<Listener *>(self)->serve();
        return 0;
    }
};

QString userInstanceChannel()
{
    const QString sid = sidText(userSid(tokenInformation(TokenUser)));
    DWORD session = 0;
    if (sid.isEmpty() || !ProcessIdToSessionId(GetCurrentProcessId(), &session))
        return {};
    return QString::fromWCharArray(kPipePrefix) + sid + u'-' + QString::number(session);
}

InstanceChannel::InstanceChannel(QString channel, QObject *parent)
    : QObject(parent)
    , m_channel(std::move(channel))
{
}

InstanceChannel::~InstanceChannel()
{
    if (!m_listener || !m_listener->thread)
        return;
    // Wakes the thread from its wait for a sender, then lets it end.
    m_listener->stopping = true;
    CancelSynchronousIo(m_listener->thread.get());
    Handle wake(CreateFileW(m_listener->name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr));
    wake.reset();
    WaitForSingleObject(m_listener->thread.get(), 2000);
}

InstanceChannel::Outcome InstanceChannel::handOverOrListen(const QList<QUrl> &items)
{
    if (m_listener || !m_channel.startsWith(QString::fromWCharArray(L"\\\\.\\pipe\\")))
        return Outcome::Unavailable;
    const std::wstring name = m_channel.toStdWString();
    // Two starts at once: the one that makes the pipe second hands over to the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (deliver(name, items)) {
        case Delivery::Taken: return Outcome::HandedOver;
        case Delivery::Failed: return Outcome::Unavailable;
        case Delivery::NoWindow: break;
        }
        Handle pipe = createPipe(name);
        if (!pipe)
            continue;
        auto listener = std::make_unique<Listener>();
        listener->pipe = std::move(pipe);
        listener->name = name;
        listener->channel = this;
        listener->thread.reset(
            CreateThread(nullptr, 0, &Listener::run, listener.get(), 0, nullptr));
        if (!listener->thread)
            return Outcome::Unavailable;
        m_listener = std::move(listener);
        return Outcome::Listening;
    }
    return Outcome::Unavailable;
}

} // namespace orbivane
