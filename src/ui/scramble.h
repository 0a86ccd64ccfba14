// The additive byte scrambling that keeps the sample record from being read or
// edited at a glance in the settings file. It hides, it does not protect: anyone
// with the key (below) can read the record.
//
// Both directions walk the text byte by byte (UTF-8 bytes of the program's texts)
// and cycle through the key: scrambling adds the key byte and wraps past 255 by
// subtracting 255, so every result byte lies in 1..255; unscrambling subtracts and
// adds 255 below 1. For every byte 1..255 the round trip gives the byte back.
// Window events are let run once per byte, so a long text never freezes the window.
#pragma once

#include <QByteArray>
#include <QString>

namespace orbivane {

// The key of the sample record.
inline constexpr char kSampleRecordKey[] = "tarvelin";

// The longest text either direction accepts: its byte counter is a signed 16-bit
// number. A longer text throws AppError 6 "Overflow".
inline constexpr qsizetype kScrambleMaxLength = 32767;

// An empty key with a non-empty text throws AppError 5 "Invalid procedure call".
QByteArray ScrambleText(const QByteArray &text, const QByteArray &key);
QByteArray UnscrambleText(const QByteArray &text, const QByteArray &key);

// How scrambled bytes are kept in a text setting: each byte as the character of the
// same code (U+0001..U+00FF), so the stored text carries every byte exactly, also
// bytes that are not valid UTF-8 on their own.
QString ScrambledBytesToText(const QByteArray &bytes);

// The bytes back from such a text. A character beyond U+00FF (a hand-edited value)
// becomes "?", as a character outside an 8-bit code page does.
QByteArray TextToScrambledBytes(const QString &text);

} // namespace orbivane
