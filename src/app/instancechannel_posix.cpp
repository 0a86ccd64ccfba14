// POSIX side of the instance channel (instancechannel.h): a Unix-domain socket in a
// folder only the user may enter.
#include "instancechannel.h"

#include "core/places.h"
#include "instancemessage.h"
#include "job/workfolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <utility>

namespace orbivane {

namespace {

constexpr char kSocketSuffix[] = ".socket";
constexpr char kLockSuffix[] = ".lock";
// How long a start waits for the window's answer, and a window for a sender's bytes.
constexpr int kAnswerMilliseconds = 5000;
// How long a start waits for another start that is deciding who listens.
constexpr int kLockMilliseconds = 5000;

class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// A real folder (no link) of this user that no one else may enter or change.
bool isPrivateFolder(const QByteArray &folder)
{
    struct stat st;
    return !folder.isEmpty() && ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode)
           && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

bool socketAddress(const QByteArray &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false; // too long a path for a socket: no channel
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// The user at the other end of a connected socket is this process's user.
bool peerIsThisUser(int fd)
{
#ifdef SO_PEERCRED
    struct ucred credentials;
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
           && credentials.uid == ::geteuid();
#else
    uid_t uid;
    gid_t gid;
    return ::getpeereid(fd, &uid, &gid) == 0 && uid == ::geteuid();
#endif
}

enum class Delivery {
    Taken, // the window took the items
    NoWindow, // nothing listens on the socket (none there, or left by a killed window)
    Failed, // a window is there but did not take them (busy, gone mid-way, too many)
};

Delivery deliver(const QByteArray &socketPath, const QList<QUrl> &items)
{
    sockaddr_un address;
    if (!socketAddress(socketPath, address))
        return Delivery::NoWindow;
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0)
        return Delivery::Failed;
    const timeval timeout{kAnswerMilliseconds / 1000, 0};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return errno == ECONNREFUSED || errno == ENOENT ? Delivery::NoWindow : Delivery::Failed;
    if (!peerIsThisUser(fd.get()))
        return Delivery::Failed;
    const QByteArray message = encodeInstanceMessage(items);
    if (message.isEmpty())
        return Delivery::Failed;
    for (qsizetype sent = 0; sent < message.size();) {
        const ssize_t n = ::send(fd.get(), message.constData() + sent,
                                 size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Delivery::Failed;
        sent += n;
    }
    char answer = 0;
    ssize_t n;
    while ((n = ::recv(fd.get(), &answer, 1, 0)) < 0 && errno == EINTR) {
    }
    return n == 1 && answer == kInstanceMessageTaken ? Delivery::Taken : Delivery::Failed;
}

// Takes the lock that makes deciding who listens one start's business at a time.
bool takeLock(const QByteArray &lockPath, Descriptor &lock)
{
    lock.reset(::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (lock.get() < 0)
        return false;
    for (int waited = 0; waited < kLockMilliseconds; waited += 20) {
        if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        QThread::msleep(20);
    }
    return false;
}

// One sender's connection to the window: read until its message is complete, then
// answer and close. Anything malformed, too large or too slow is dropped unanswered.
class Connection final : public QObject
{
public:
    Connection(int fd, InstanceChannel *channel, std::function<void(const QList<QUrl> &)> arrive)
        : QObject(channel)
        , m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this,
                [this, arrive = std::move(arrive)] { read(arrive); });
        QTimer::singleShot(kAnswerMilliseconds, this, [this] { finish(); });
    }

private:
    void read(const std::function<void(const QList<QUrl> &)> &arrive)
    {
        char buffer[65536];
        const ssize_t n = ::recv(m_fd.get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (n <= 0)
            return finish();
        m_received.append(buffer, n);
        const qsizetype size = instanceMessageSize(m_received);
        if (size < 0 || (size > 0 && m_received.size() > size))
            return finish();
        if (size == 0 || m_received.size() < size)
            return;
        const std::optional<QList<QUrl>> items = decodeInstanceMessage(m_received);
        if (!items)
            return finish();
        arrive(*items);
        ::send(m_fd.get(), &kInstanceMessageTaken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        finish();
    }

    void finish()
    {
        m_notifier.setEnabled(false);
        m_fd.reset();
        deleteLater();
    }

    Descriptor m_fd;
    QSocketNotifier m_notifier;
    QByteArray m_received;
};

} // namespace

struct InstanceChannel::Listener
{
    Descriptor fd;
    QByteArray socketPath;
    std::unique_ptr<QSocketNotifier> notifier;
    dev_t device = 0;
    ino_t inode = 0;
};

QString userInstanceChannel()
{
    QString folder = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!isPrivateFolder(QFile::encodeName(folder))) {
        folder = workFolder();
        if (!makePrivateFolder(folder))
            return {};
    }
    // One window per display, as Windows has one per session: a start on another
    // screen (a second login, a remote one) opens its own window there.
    QByteArray display = QGuiApplication::platformName().toUtf8() + '-'
                         + qgetenv(QGuiApplication::platformName() == QLatin1String("wayland")
                                       ? "WAYLAND_DISPLAY"
                                       : "DISPLAY");
    for (char &c : display) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
            c = '_';
    }
    return folder + QStringLiteral("/orbivane-window-") + QString::fromLatin1(display.left(40));
}

InstanceChannel::InstanceChannel(QString channel, QObject *parent)
    : QObject(parent)
    , m_channel(std::move(channel))
{
}

InstanceChannel::~InstanceChannel()
{
    // The socket goes with its window, unless another window has put its own there.
    if (m_listener) {
        struct stat st;
        if (::lstat(m_listener->socketPath.constData(), &st) == 0 && st.st_dev == m_listener->device
            && st.st_ino == m_listener->inode)
            ::unlink(m_listener->socketPath.constData());
    }
}

InstanceChannel::Outcome InstanceChannel::handOverOrListen(const QList<QUrl> &items)
{
    const QByteArray base = QFile::encodeName(m_channel);
    const qsizetype slash = base.lastIndexOf('/');
    if (m_listener || slash < 0
        || !isPrivateFolder(slash == 0 ? QByteArray("/") : base.left(slash)))
        return Outcome::Unavailable;
    const QByteArray socketPath = base + kSocketSuffix;
    sockaddr_un address;
    if (!socketAddress(socketPath, address))
        return Outcome::Unavailable;

    Descriptor lock;
    if (!takeLock(base + kLockSuffix, lock))
        return Outcome::Unavailable;
    switch (deliver(socketPath, items)) {
    case Delivery::Taken: return Outcome::HandedOver;
    case Delivery::Failed: return Outcome::Unavailable;
    case Delivery::NoWindow: break;
    }

    // Nothing answers there: a socket left by a killed window is ours to replace;
    // anything else under its name is left alone.
    struct stat st;
    if (::lstat(socketPath.constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid()
            || ::unlink(socketPath.constData()) != 0)
            return Outcome::Unavailable;
    }
    auto listener = std::make_unique<Listener>();
    listener->fd.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (listener->fd.get() < 0
        || ::bind(listener->fd.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address)
               != 0)
        return Outcome::Unavailable;
    if (::listen(listener->fd.get(), 16) != 0 || ::lstat(socketPath.constData(), &st) != 0) {
        ::unlink(socketPath.constData());
        return Outcome::Unavailable;
    }
    listener->socketPath = socketPath;
    listener->device = st.st_dev;
    listener->inode = st.st_ino;
    listener->notifier = std::make_unique<QSocketNotifier>(listener->fd.get(),
                                                           QSocketNotifier::Read);
    const int listening = listener->fd.get();
    connect(listener->notifier.get(), &QSocketNotifier::activated, this, [this, listening] {
        const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            return;
        }
        new Connection(fd, this, [this](const QList<QUrl> &items) { arrive(items); });
    });
    m_listener = std::move(listener);
    return Outcome::Listening;
}

} // namespace orbivane
