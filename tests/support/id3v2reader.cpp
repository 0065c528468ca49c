/*
 * Parses the ID3v2 tag at the front of raw file bytes into frames of identifier, flags and body,
 * and decodes common frame bodies into strings for tests. The constructor reads the ten-byte
 * header and undoes whole-tag unsynchronisation below version 4. It then skips an extended header
 * and walks frame headers until it meets a non-identifier, an oversized frame or the end of the
 * body. Last, it records whether the rest is all zeros. The static helpers each take one frame
 * body and share takeString, which consumes one terminated string and shortens the remaining
 * bytes; describe combines them into one comparable line per frame.
 */
#include "tests/support/id3v2reader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringDecoder>

namespace {

// Reads count bytes from at as one big-endian number, keeping only the low bitsPerByte bits of
// each byte: 7 for synch-safe sizes, 8 for plain ones. Bytes 00 00 02 01 give 2*128+1 = 257 with 7
// bits and 513 with 8. The caller keeps at+count inside bytes.
quint32 bigEndian(const QByteArray& bytes, qsizetype at, int count, int bitsPerByte) {
    quint32 value = 0;
    for (int i = 0; i < count; ++i) {
        value = value << bitsPerByte | (quint8(bytes.at(at + i)) & ((1u << bitsPerByte) - 1));
    }
    return value;
}

// True only when every byte is an uppercase ASCII letter or a digit. A zero byte fails, so the
// frame walk stops where padding begins.
bool isIdentifier(const QByteArray& id) {
    for (char c : id) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// One string of the given encoding from the front of rest, which then starts after its
// terminator (or is empty).
QString takeString(QByteArray& rest, char encoding) {
    // Encodings 1 and 2 use two bytes per unit and end at a 00 00 pair on an even offset; 0 and 3
    // end at a single NUL.
    const bool wide = encoding == 1 || encoding == 2;
    qsizetype end = 0;
    if (wide) {
        // Steps in pairs so that a zero in one half of a UTF-16 unit is not taken for the
        // terminator.
        while (end + 1 < rest.size() && (rest.at(end) != 0 || rest.at(end + 1) != 0)) {
            end += 2;
        }
        // With no terminator, the whole rest is the string, an odd trailing byte included.
        end = end + 1 < rest.size() ? end : rest.size();
    } else {
        end = rest.indexOf('\0');
        end = end < 0 ? rest.size() : end;
    }
    QByteArray bytes = rest.left(end);
    // Drops the string and its terminator; qMin keeps the slice in range when no terminator was
    // found, which leaves rest empty.
    rest = rest.sliced(qMin(rest.size(), end + (wide ? 2 : 1)));
    if (!wide) {
        // Encoding 3 is UTF-8; any other narrow value, 0 or unknown, is read as Latin-1.
        return encoding == 3 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }
    // Without a byte-order mark the text is read big-endian; a mark picks the order and is
    // stripped so it never shows in the text.
    QStringDecoder::Encoding order = QStringDecoder::Utf16BE;
    if (bytes.startsWith("\xff\xfe")) {
        order = QStringDecoder::Utf16LE;
        bytes = bytes.sliced(2);
    } else if (bytes.startsWith("\xfe\xff")) {
        bytes = bytes.sliced(2);
    }
    QStringDecoder decode(order, QStringDecoder::Flag::Stateless);
    return decode(bytes);
}

// Splits the bytes into consecutive strings until none remain. A trailing terminator adds no empty
// entry, but two terminators in a row do: "a\0\0b" gives a, empty, b.
QStringList allStrings(QByteArray rest, char encoding) {
    QStringList strings;
    while (!rest.isEmpty()) {
        strings.append(takeString(rest, encoding));
    }
    return strings;
}

}  // namespace

// file_ is kept whole so afterTag can slice past the tag. Input shorter than 10 bytes or not
// starting with "ID3" leaves tagSize_ 0, no frames and readWhole_ false.
Id3v2Reader::Id3v2Reader(const QByteArray& file) : file_(file) {
    if (file.size() < 10 || !file.startsWith("ID3")) {
        return;
    }
    major_ = file.at(3);
    const char flags = file.at(5);
    // The footer flag 0x10 counts only from version 4.
    const bool footer = major_ >= 4 && (flags & 0x10) != 0;
    // The synch-safe size excludes the header and the footer and is clamped to the file size. A
    // size field of 00 00 02 01 gives 10+257 = 267, or 277 with a footer.
    tagSize_ = qMin(file.size(), 10 + qsizetype(bigEndian(file, 6, 4, 7)) + (footer ? 10 : 0));
    QByteArray body = file.sliced(10, tagSize_ - 10 - (footer ? 10 : 0));
    if (major_ < 4 && (flags & 0x80) != 0) {
        // Before version 4, whole-tag unsynchronisation (0x80) is undone by dropping the zero
        // after each FF; in version 4 it is per frame and stays in the bodies.
        body.replace(QByteArray("\xff\x00", 2), QByteArray("\xff", 1));
    }
    qsizetype at = 0;
    if (major_ > 2 && (flags & 0x40) != 0 && body.size() >= 4) {
        // Skips the extended header (0x40): the ID3v2.3 size leaves out its own 4 bytes, so a size
        // of 6 gives at = 10, while the ID3v2.4 synch-safe size includes them, so 6 gives at = 6.
        at = major_ == 3 ? 4 + bigEndian(body, 0, 4, 8) : bigEndian(body, 0, 4, 7);
    }
    // ID3v2.2 frame headers are a 3-byte identifier and a 3-byte size; later ones are 4 + 4 + 2
    // flag bytes.
    const int idSize = major_ == 2 ? 3 : 4;
    const int headerSize = major_ == 2 ? 6 : 10;
    while (at + headerSize <= body.size() && isIdentifier(body.sliced(at, idSize))) {
        const qsizetype size = major_ == 2 ? bigEndian(body, at + 3, 3, 8)
                                           : bigEndian(body, at + 4, 4, major_ >= 4 ? 7 : 8);
        // A frame claiming more bytes than remain ends the walk, and what is left is judged as
        // padding.
        if (size > body.size() - at - headerSize) {
            break;
        }
        const quint16 frameFlags = major_ == 2 ? 0 : quint16(bigEndian(body, at + 8, 2, 8));
        // Bodies are stored as they stand; version-4 per-frame unsynchronisation, data-length or
        // group bytes are not undone.
        frames_.append({body.sliced(at, idSize), frameFlags, body.sliced(at + headerSize, size)});
        at += headerSize + size;
    }
    const QByteArray padding = body.sliced(qMin(at, body.size()));
    // True also when nothing follows the last frame.
    readWhole_ = padding.count('\0') == padding.size();
}

Id3v2Reader Id3v2Reader::fromFile(const QString& hostPath) {
    QFile file(hostPath);
    // An unreadable path reads as empty bytes, so there is no tag.
    return Id3v2Reader(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

// In tag order, with duplicates kept.
QList<QByteArray> Id3v2Reader::ids() const {
    QList<QByteArray> result;
    for (const Frame& frame : frames_) {
        result.append(frame.id);
    }
    return result;
}

// Every frame with that identifier, in tag order; empty when none matches.
QList<QByteArray> Id3v2Reader::bodies(const QByteArray& id) const {
    QList<QByteArray> result;
    for (const Frame& frame : frames_) {
        if (frame.id == id) {
            result.append(frame.body);
        }
    }
    return result;
}

QStringList Id3v2Reader::described() const {
    QStringList lines;
    for (const Frame& frame : frames_) {
        lines.append(describe(frame.id, frame.body));
    }
    return lines;
}

// The first byte is the encoding, and only the first string is returned.
QString Id3v2Reader::text(const QByteArray& body) {
    if (body.isEmpty()) {
        return {};
    }
    QByteArray rest = body.sliced(1);
    return takeString(rest, body.at(0));
}

Id3v2Reader::Described Id3v2Reader::described(const QByteArray& body, bool withLanguage) {
    Described result;
    // Bodies too short for the encoding byte and language give all fields empty.
    if (body.size() < (withLanguage ? 4 : 1)) {
        return result;
    }
    const char encoding = body.at(0);
    QByteArray rest = body.sliced(1);
    if (withLanguage) {
        result.language = rest.left(3);
        rest = rest.sliced(3);
    }
    result.description = takeString(rest, encoding);
    result.text = takeString(rest, encoding);
    return result;
}

// Layout: encoding byte, a NUL-ended Latin-1 MIME type whatever the encoding, one picture-type
// byte, a description in the frame's encoding, then the image bytes, which are whatever remains.
Id3v2Reader::AttachedPicture Id3v2Reader::picture(const QByteArray& body) {
    AttachedPicture result;
    if (body.isEmpty()) {
        return result;
    }
    const char encoding = body.at(0);
    QByteArray rest = body.sliced(1);
    result.mimeType = takeString(rest, 0).toLatin1();
    if (!rest.isEmpty()) {
        result.type = quint8(rest.at(0));
        rest = rest.sliced(1);
    }
    result.description = takeString(rest, encoding);
    result.data = rest;
    return result;
}

QByteArray Id3v2Reader::identifierData(const QByteArray& body) {
    const qsizetype nul = body.indexOf('\0');
    // Empty when there is no NUL.
    return nul < 0 ? QByteArray() : body.sliced(nul + 1);
}

QString Id3v2Reader::describe(const QByteArray& id, const QByteArray& body) {
    const QString name = QString::fromLatin1(id);
    if (body.isEmpty()) {
        return name;
    }
    const char encoding = body.at(0);
    // Lines read "ID encoding fields|...": TPE1 with body 00 'a' 00 'b' gives "TPE1 0 a|b".
    const QString start = name + u' ' + QString::number(encoding) + u' ';
    if (id == "APIC") {
        // The image is shown by its size and MD5 hex, so large binary data stays short and
        // comparable.
        const AttachedPicture shown = picture(body);
        return start +
               QStringList{
                   QString::fromLatin1(shown.mimeType), QString::number(shown.type),
                   shown.description, QString::number(shown.data.size()),
                   QString::fromLatin1(
                       QCryptographicHash::hash(shown.data, QCryptographicHash::Md5).toHex())}
                   .join(u'|');
    }
    if (id == "COMM" || id == "USLT") {
        const Described shown = described(body, true);
        return start +
               QStringList{QString::fromLatin1(shown.language), shown.description, shown.text}.join(
                   u'|');
    }
    // Every T frame, TXXX included, and IPLS lists all its strings, so a description and its value
    // show as two entries.
    if (id.startsWith('T') || id == "IPLS") {
        return start + allStrings(body.sliced(1), encoding).join(u'|');
    }
    // Any other frame shows its whole body in hex, encoding byte included.
    return name + u' ' + QString::fromLatin1(body.toHex());
}
