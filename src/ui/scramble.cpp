/*
 * Both directions share walk, which checks the input, then combines each text byte with the next
 * key byte. The two lambdas undo each other, and the Latin-1 helpers carry the result through a
 * text setting.
 */
#include "scramble.h"

#include "core/apperror.h"
#include "core/eventpump.h"

namespace orbivane {

namespace {

template<class Combine>
QByteArray walk(const QByteArray &text, const QByteArray &key, Combine combine)
{
    // The length check comes first, so an overlong text throws even with an empty key. An empty
    // text returns empty before the key is looked at.
    if (text.size() > kScrambleMaxLength)
        throw AppError::standard(ErrorNumber::Overflow);
    if (text.isEmpty())
        return {};
    if (key.isEmpty())
        throw AppError::standard(ErrorNumber::InvalidProcedureCall);

    QByteArray result(text.size(), Qt::Uninitialized);
    qsizetype keyPosition = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        PumpEvents();
        const int c = static_cast<unsigned char>(text[i]);
        const int k = static_cast<unsigned char>(key[keyPosition]);
        // The key repeats: with an 8-byte key, position 7 wraps to 0.
        keyPosition = (keyPosition + 1) % key.size();
        result[i] = static_cast<char>(combine(c, k));
    }
    return result;
}

} // namespace

QByteArray ScrambleText(const QByteArray &text, const QByteArray &key)
{
    return walk(text, key, [](int c, int k) {
        // With c=200 and k=100, s=300 wraps to 45. Unscrambling gives 45-100=-55, plus 255 is 200
        // again.
        int s = c + k;
        if (s > 255)
            s -= 255; // 255, not 256: the result never becomes 0
        return s;
    });
}

QByteArray UnscrambleText(const QByteArray &text, const QByteArray &key)
{
    return walk(text, key, [](int d, int e) {
        int t = d - e;
        if (t < 1)
            t += 255;
        return t;
    });
}

QString ScrambledBytesToText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray TextToScrambledBytes(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        // Each UTF-16 unit gives one byte, so a surrogate pair turns into two "?".
        bytes[i] = code <= 0xFF ? static_cast<char>(code) : '?';
    }
    return bytes;
}

} // namespace orbivane
