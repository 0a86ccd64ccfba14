// One window per user: a second start of the program hands its files and folders to
// the window already open and ends; the first start listens for such hand-overs.
//
// The channel is the user's own. On POSIX it is a Unix-domain socket in a folder only
// the user may enter ($XDG_RUNTIME_DIR, else the program's private work folder), with
// a lock beside it so that two starts at once never both listen, and a socket left
// behind by a killed window is replaced. On Windows it is a named pipe whose name
// carries the user's SID and session, open to that user alone, created as the first
// instance of its name so no other process can pose as the window.
//
// This is the seam: instancechannel_posix.cpp and instancechannel_win.cpp.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace orbivane {

// The current user's channel on this display: on POSIX the path its socket and lock
// begin with, in the user's private folder (empty when there is none); on Windows the
// pipe's name.
QString userInstanceChannel();

class InstanceChannel final : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        HandedOver, // a window already open took the items: this process may end
        Listening, // this process is the window now; itemsArrived follows hand-overs
        Unavailable, // neither: this process starts as it would without a channel
    };

    explicit InstanceChannel(QString channel, QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Hands items to the window listening on the channel, or, with none there, starts
    // listening. Never loses items: HandedOver only once the window said it took them.
    Outcome handOverOrListen(const QList<QUrl> &items);

    // Hand-overs are taken as soon as this process listens, before its window is there
    // to add them: they are held until this is called, then announced in their order,
    // and later ones at once.
    void startDelivering();

signals:
    // Items another start handed over, in its order, on this object's thread.
    void itemsArrived(const QList<QUrl> &items);

private:
    // Where the platform's side puts what a start handed over (on this object's thread).
    void arrive(const QList<QUrl> &items);

    struct Listener;
    QString m_channel;
    std::unique_ptr<Listener> m_listener;
    bool m_delivering = false;
    QList<QList<QUrl>> m_held;
};

} // namespace orbivane
