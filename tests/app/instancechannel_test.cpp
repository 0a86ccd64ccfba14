// One window per user: a second start hands its items over the channel to the window
// already open. The channel is tried between real processes: this test program starts
// itself again as the other start (ChannelPeer.Run, which runs only when asked to).
#include "app/instancechannel.h"
#include "app/instancemessage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace orbivane;

namespace {

const QList<QUrl> kItems = {
    QUrl::fromLocalFile(QStringLiteral("/home/ann/Übersicht März.pdf")),
    QUrl::fromLocalFile(QStringLiteral("/home/ann/scans")),
    QUrl::fromEncoded("file:///home/ann/bad%FF%20name%25.pdf"),
};

// ---- The peer: another start of the program, in its own process ----------------------

// The peer's outcome and what it was handed while it listened, as it printed them.
struct PeerReport
{
    int exitCode = -1;
    QString outcome;
    QList<QUrl> received;
};

const char *outcomeName(InstanceChannel::Outcome outcome)
{
    switch (outcome) {
    case InstanceChannel::Outcome::HandedOver: return "handed-over";
    case InstanceChannel::Outcome::Listening: return "listening";
    case InstanceChannel::Outcome::Unavailable: break;
    }
    return "unavailable";
}

// Mode "hand-over": hand over (or listen) and end; "stay": listen on for a while when
// listening, printing what arrives; "die": listen and end at once, as a killed window
// does, leaving what it made behind.
TEST(ChannelPeer, Run)
{
    const QString channel = qEnvironmentVariable("ORBIVANE_TEST_PEER_CHANNEL");
    if (channel.isEmpty())
        GTEST_SKIP() << "runs only as another test's peer process";
    const QString mode = qEnvironmentVariable("ORBIVANE_TEST_PEER_MODE");
    QList<QUrl> items;
    for (const QString &item :
         qEnvironmentVariable("ORBIVANE_TEST_PEER_ITEMS").split(u'\n', Qt::SkipEmptyParts))
        items.append(QUrl::fromEncoded(item.toUtf8()));

    InstanceChannel peer(channel);
    QObject::connect(&peer, &InstanceChannel::itemsArrived, [](const QList<QUrl> &arrived) {
        for (const QUrl &item : arrived)
            std::printf("got %s\n", item.toEncoded().constData());
        std::fflush(stdout);
    });
    const InstanceChannel::Outcome outcome = peer.handOverOrListen(items);
    peer.startDelivering();
    std::printf("outcome %s\n", outcomeName(outcome));
    std::fflush(stdout);
    if (mode == QLatin1String("die"))
        std::_Exit(0);
    if (mode == QLatin1String("stay") && outcome == InstanceChannel::Outcome::Listening) {
        QTimer::singleShot(4000, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

std::unique_ptr<QProcess> startPeer(const QString &channel, const QString &mode,
                                    const QList<QUrl> &items)
{
    auto peer = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORBIVANE_TEST_PEER_CHANNEL", channel);
    environment.insert("ORBIVANE_TEST_PEER_MODE", mode);
    QStringList encoded;
    for (const QUrl &item : items)
        encoded.append(QString::fromUtf8(item.toEncoded()));
    environment.insert("ORBIVANE_TEST_PEER_ITEMS", encoded.join(u'\n'));
    peer->setProcessEnvironment(environment);
    peer->setProcessChannelMode(QProcess::SeparateChannels);
    peer->start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ChannelPeer.Run")});
    return peer;
}

// Waits for the peer to end while this process serves its own channel's events.
PeerReport finish(QProcess &peer)
{
    QElapsedTimer clock;
    clock.start();
    while (peer.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        peer.waitForFinished(10);
    }
    QCoreApplication::processEvents();
    PeerReport report;
    report.exitCode = peer.state() == QProcess::NotRunning ? peer.exitCode() : -1;
    for (const QByteArray &line : peer.readAllStandardOutput().split('\n')) {
        if (line.startsWith("outcome "))
            report.outcome = QString::fromUtf8(line.mid(8)).trimmed();
        else if (line.startsWith("got "))
            report.received.append(QUrl::fromEncoded(line.mid(4).trimmed()));
    }
    return report;
}

// A channel of the test's own, never the user's.
struct TestChannel
{
    QTemporaryDir folder; // made for its owner alone
    QString name;
    TestChannel()
    {
#ifdef Q_OS_WIN
        static int count = 0;
        name = QStringLiteral("\\\\.\\pipe\\orbivane-test-%1-%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(++count);
#else
        name = folder.path() + QStringLiteral("/window");
#endif
    }
};

// ---- The message -------------------------------------------------------------------------

TEST(InstanceMessage, CarriesItemsExactlyAndRefusesAnythingMalformed)
{
    const QByteArray message = encodeInstanceMessage(kItems);
    EXPECT_EQ(instanceMessageSize(message), message.size());
    EXPECT_EQ(decodeInstanceMessage(message), kItems);
    EXPECT_EQ(decodeInstanceMessage(encodeInstanceMessage({})), QList<QUrl>());
    // Too early to tell while the header is coming.
    EXPECT_EQ(instanceMessageSize(message.left(5)), 0);

    const QByteArray header = encodeInstanceMessage({});
    QByteArray huge = header;
    huge[header.size() - 4] = char(0x7f); // announces about 2 GB
    QByteArray badUrl = header.left(header.size() - 4) + QByteArray("\0\0\0\x08", 4)
                        + QByteArray("\0\0\0\x04", 4) + "ht p";
    const struct
    {
        const char *what;
        QByteArray bytes;
    } malformed[] = {
        {"another magic word", "NOT-ORBIVANE-AT-ALL" + message.mid(20)},
        {"cut short", message.left(message.size() - 3)},
        {"bytes left over", message + "x"},
        {"an item longer than the message",
         message.left(header.size()) + QByteArray("\0\0\0\x10", 4)},
        {"over the limit", huge},
        {"an item that is no URL", badUrl},
    };
    for (const auto &c : malformed)
        EXPECT_FALSE(decodeInstanceMessage(c.bytes)) << c.what;
    EXPECT_EQ(instanceMessageSize(huge), -1);

    // More than the limit is never built: that start opens a window of its own.
    const QUrl long_ = QUrl::fromLocalFile(u'/' + QString(60000, u'a'));
    EXPECT_TRUE(encodeInstanceMessage(QList<QUrl>(200, long_)).isEmpty());
}

// ---- Between processes --------------------------------------------------------------

TEST(InstanceChannel, ASecondStartHandsItsItemsToTheWindowAndEnds)
{
    TestChannel channel;
    InstanceChannel window(channel.name);
    QList<QList<QUrl>> arrived;
    QObject::connect(&window, &InstanceChannel::itemsArrived,
                     [&](const QList<QUrl> &items) { arrived.append(items); });
    ASSERT_EQ(window.handOverOrListen({}), InstanceChannel::Outcome::Listening);

    // Taken while the window is still being made: held until it can add them.
    std::unique_ptr<QProcess> second = startPeer(channel.name, "hand-over", kItems);
    const PeerReport report = finish(*second);
    EXPECT_EQ(report.exitCode, 0);
    EXPECT_EQ(report.outcome, "handed-over");
    EXPECT_TRUE(arrived.isEmpty());
    window.startDelivering();
    ASSERT_EQ(arrived.size(), 1);
    EXPECT_EQ(arrived[0], kItems);

    // A start with nothing to add still reaches the window (which comes to the front).
    std::unique_ptr<QProcess> third = startPeer(channel.name, "hand-over", {});
    EXPECT_EQ(finish(*third).outcome, "handed-over");
    ASSERT_EQ(arrived.size(), 2);
    EXPECT_TRUE(arrived[1].isEmpty());
}

TEST(InstanceChannel, AKilledWindowLeavesNothingInTheWay)
{
    TestChannel channel;
    std::unique_ptr<QProcess> killed = startPeer(channel.name, "die", kItems);
    EXPECT_EQ(finish(*killed).outcome, "listening");

    // The next start is the window, and later starts reach it.
    InstanceChannel window(channel.name);
    QList<QUrl> arrived;
    QObject::connect(&window, &InstanceChannel::itemsArrived,
                     [&](const QList<QUrl> &items) { arrived += items; });
    ASSERT_EQ(window.handOverOrListen({}), InstanceChannel::Outcome::Listening);
    window.startDelivering();
    std::unique_ptr<QProcess> later = startPeer(channel.name, "hand-over", kItems);
    EXPECT_EQ(finish(*later).outcome, "handed-over");
    EXPECT_EQ(arrived, kItems);
}

TEST(InstanceChannel, StartsAtTheSameTimeEndInOneWindowThatHasEveryItem)
{
    TestChannel channel;
    std::vector<std::unique_ptr<QProcess>> starts;
    QList<QUrl> all;
    for (int i = 0; i < 5; ++i) {
        const QUrl item = QUrl::fromLocalFile(QStringLiteral("/scans/file %1.pdf").arg(i));
        all.append(item);
        starts.push_back(startPeer(channel.name, "stay", {item}));
    }
    int windows = 0;
    QList<QUrl> listed;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const PeerReport report = finish(*starts[i]);
        EXPECT_EQ(report.exitCode, 0);
        if (report.outcome == "listening") {
            ++windows;
            listed += all[int(i)];
            listed += report.received;
        } else {
            EXPECT_EQ(report.outcome, "handed-over");
        }
    }
    EXPECT_EQ(windows, 1);
    const auto byText = [](const QUrl &a, const QUrl &b) { return a.toString() < b.toString(); };
    std::sort(listed.begin(), listed.end(), byText);
    EXPECT_EQ(listed, all);
}

#ifndef Q_OS_WIN
// Bytes sent straight to the window's socket, as any program of the user could.
void sendRaw(const QString &channel, const QByteArray &bytes)
{
    const QByteArray path = QFile::encodeName(channel) + ".socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL), bytes.size());
    ::shutdown(fd, SHUT_WR);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    char answer = 0;
    EXPECT_LE(::recv(fd, &answer, 1, MSG_DONTWAIT), 0) << "a malformed message was answered";
    ::close(fd);
}

TEST(InstanceChannel, TheWindowIgnoresMalformedMessagesAndGoesOn)
{
    TestChannel channel;
    InstanceChannel window(channel.name);
    int arrivals = 0;
    QObject::connect(&window, &InstanceChannel::itemsArrived, [&] { ++arrivals; });
    ASSERT_EQ(window.handOverOrListen({}), InstanceChannel::Outcome::Listening);
    window.startDelivering();
    const QByteArray message = encodeInstanceMessage(kItems);
    sendRaw(channel.name, "GET / HTTP/1.0\r\n\r\n");
    sendRaw(channel.name, message.left(message.size() - 1));
    sendRaw(channel.name, message + "trailing");
    EXPECT_EQ(arrivals, 0);
    std::unique_ptr<QProcess> later = startPeer(channel.name, "hand-over", kItems);
    EXPECT_EQ(finish(*later).outcome, "handed-over");
    EXPECT_EQ(arrivals, 1);
}

TEST(InstanceChannel, NoChannelInAFolderOthersMayEnterOrWhereSomethingElseLies)
{
    TestChannel open;
    ASSERT_EQ(::chmod(QFile::encodeName(open.folder.path()).constData(), 0755), 0);
    EXPECT_EQ(InstanceChannel(open.name).handOverOrListen(kItems),
              InstanceChannel::Outcome::Unavailable);

    // A file under the socket's name is not a window's leftover: it stays as it is.
    TestChannel taken;
    QFile file(taken.name + ".socket");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    EXPECT_EQ(InstanceChannel(taken.name).handOverOrListen(kItems),
              InstanceChannel::Outcome::Unavailable);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
}
#endif

} // namespace
