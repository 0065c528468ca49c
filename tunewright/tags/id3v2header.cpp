/*
 * Reads the ten-byte ID3v2 header and rejects it unless its magic, version, revision and size are
 * usable. It also converts the seven-bits-per-byte sizes both ways and removes the zero that
 * unsynchronisation puts after each 0xFF.
 */
#include "tunewright/tags/id3v2header.h"

#include <QByteArray>

std::optional<Id3v2Header> Id3v2Header::parse(QByteArrayView bytes) {
    if (bytes.size() < Size || !bytes.startsWith("ID3")) {
        return std::nullopt;
    }
    const int major = quint8(bytes.at(3));
    const std::optional<quint32> size = syncSafe(bytes.sliced(6, 4));
    // Byte 4 is the revision, and 0xFF there is refused. A size byte with its top bit set is
    // refused too.
    if (major < 2 || major > 4 || quint8(bytes.at(4)) == 0xff || !size) {
        return std::nullopt;
    }
    Id3v2Header header;
    header.major_ = major;
    header.flags_ = quint8(bytes.at(5));
    header.bodySize_ = *size;
    return header;
}

// For example, bytes 00 00 02 01 give 2 << 7 | 1 = 257. Callers must pass at least four bytes.
std::optional<quint32> Id3v2Header::syncSafe(QByteArrayView fourBytes) {
    quint32 value = 0;
    for (char b : fourBytes.first(4)) {
        if ((b & 0x80) != 0) {
            return std::nullopt;
        }
        value = value << 7 | quint32(b);
    }
    return value;
}

// The inverse of syncSafe: bits above the 28th are dropped, and 257 gives 00 00 02 01.
QByteArray Id3v2Header::syncSafeBytes(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i) {
        bytes[i] = char(value & 0x7f);
        value >>= 7;
    }
    return bytes;
}

QByteArray Id3v2Header::resynchronised(QByteArray bytes) {
    return bytes.replace(QByteArray("\xff\x00", 2), QByteArray("\xff", 1));
}
