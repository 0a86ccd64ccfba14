/*
 * Builds, measures and reads the byte messages a second start sends to the open window.
 * encodeInstanceMessage writes the magic word, a big-endian 32-bit payload length, then each URL
 * as its length and encoded bytes. A reader that gets the bytes in pieces asks instanceMessageSize
 * how many to wait for; decodeInstanceMessage then checks the whole message again.
 */
#include "instancemessage.h"

#include <QtEndian>

namespace orbivane {

namespace {

constexpr char kMagic[] = "ORBIVANE-ITEMS-1";
// The literal's closing zero is not sent, so the magic takes 16 bytes and the header 20.
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;
constexpr qsizetype kHeaderSize = kMagicSize + 4;

void appendLength(QByteArray &out, quint32 length)
{
    char bytes[4];
    qToBigEndian(length, bytes);
    out.append(bytes, 4);
}

quint32 lengthAt(const QByteArray &in, qsizetype at)
{
    return qFromBigEndian<quint32>(in.constData() + at);
}

} // namespace

QByteArray encodeInstanceMessage(const QList<QUrl> &items)
{
    QByteArray payload;
    for (const QUrl &item : items) {
        const QByteArray encoded = item.toEncoded();
        // Checked before appending, so an oversized message is never built: 20 header bytes, the
        // payload so far, this item's 4-byte length and its bytes.
        if (kHeaderSize + payload.size() + 4 + encoded.size() > kInstanceMessageLimit)
            return {};
        appendLength(payload, quint32(encoded.size()));
        payload.append(encoded);
    }
    QByteArray message(kMagic, kMagicSize);
    appendLength(message, quint32(payload.size()));
    return message + payload;
}

qsizetype instanceMessageSize(const QByteArray &received)
{
    const qsizetype known = std::min(received.size(), kMagicSize);
    // Compares only the magic bytes that have arrived, so 5 right bytes give 0 (wait) and any
    // wrong byte gives -1 at once.
    if (received.left(known) != QByteArray(kMagic, known))
        return -1;
    if (received.size() < kHeaderSize)
        return 0;
    const qsizetype size = kHeaderSize + qsizetype(lengthAt(received, kMagicSize));
    return size > kInstanceMessageLimit ? -1 : size;
}

std::optional<QList<QUrl>> decodeInstanceMessage(const QByteArray &message)
{
    if (instanceMessageSize(message) != message.size() || message.size() < kHeaderSize)
        return std::nullopt;
    QList<QUrl> items;
    qsizetype at = kHeaderSize;
    // An empty payload decodes to an empty list.
    while (at < message.size()) {
        if (message.size() - at < 4)
            return std::nullopt;
        const qsizetype length = lengthAt(message, at);
        at += 4;
        if (length > message.size() - at)
            return std::nullopt;
        const QUrl item = QUrl::fromEncoded(message.mid(at, length), QUrl::StrictMode);
        if (!item.isValid() || item.isEmpty())
            return std::nullopt;
        items.append(item);
        at += length;
    }
    return items;
}

} // namespace orbivane
