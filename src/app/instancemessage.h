// What a second start of the program sends to the window already open: the items of
// its command line, as the local-file URLs a drop carries. A message is a fixed
// header (a magic word and the payload's length) followed by the URLs, each its
// length and its encoded bytes. Its size is bounded: a larger message is never built
// and never read.
#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <optional>

namespace orbivane {

// The largest message, header included.
inline constexpr qsizetype kInstanceMessageLimit = qsizetype(8) * 1024 * 1024;
// What the window answers once it has taken the items.
inline constexpr char kInstanceMessageTaken = 'K';

// The message carrying items; empty when it would pass the limit.
QByteArray encodeInstanceMessage(const QList<QUrl> &items);

// The whole message's size as its first bytes tell it: 0 while the header is not
// complete yet, -1 when they are not the start of a message or announce one over
// the limit.
qsizetype instanceMessageSize(const QByteArray &received);

// The items of a complete message; none when it is malformed in any way (wrong
// header, wrong length, an item that is not a valid URL, bytes left over).
std::optional<QList<QUrl>> decodeInstanceMessage(const QByteArray &message);

} // namespace orbivane
