#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// The encoded strings inside ID3v2 frame bodies: the encoding byte of a frame names Latin-1
// (0), UTF-16 with a byte-order mark (1), UTF-16 big-endian without one (2) or UTF-8 (3).
namespace frametext {

constexpr char Latin1 = 0;
constexpr char Utf16 = 1;

struct Piece {
    QString text;
    qsizetype end = 0;  // after the terminator, or the body's end
    bool terminated = false;
};

bool knownEncoding(char encoding);
// The string that starts at `at`: up to its terminator (a zero byte; two zero bytes at an even
// distance in UTF-16) or to the end of the body.
Piece take(QByteArrayView body, qsizetype at, char encoding);
// The strings from `at` to the end, each ended by a terminator; a terminator at the very end
// closes the last string and starts no other.
QStringList takeAll(QByteArrayView body, qsizetype at, char encoding);
// UTF-16 with a byte-order mark, as ID3v2.3 writes it; followed by a terminator when asked.
QByteArray utf16(const QString& text, bool terminated);

// A body of the given layout with its strings rewritten in UTF-16, the encoding byte first.
// The layout names the parts in order: 'e' the encoding byte, a digit that many plain bytes,
// 'l' a Latin-1 string and its terminator, 's' an encoded string and its terminator, 'T'
// encoded strings to the end, 'r' plain bytes to the end. Nothing when the body does not hold
// its layout or names no known encoding.
std::optional<QByteArray> toUtf16(QByteArrayView body, const char* layout);

}  // namespace frametext
