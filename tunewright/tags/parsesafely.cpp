#include "tunewright/tags/parsesafely.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr int kHeaderSize = 10;
constexpr char kUnsynchronised = char(0x80);
// ID3v2.2: the whole tag compressed; ID3v2.3: an extended header follows.
constexpr char kCompressedOrExtended = 0x40;
// The compression and encryption bits of the second frame flag byte in ID3v2.3 and ID3v2.4.
constexpr char kCompressedOrEncrypted = char(0xcc);

quint32 bigEndian(QByteArrayView bytes, int bitsPerByte) {
    quint32 value = 0;
    for (char b : bytes) {
        value = value << bitsPerByte | quint8(b);
    }
    return value;
}

bool syncSafe(QByteArrayView bytes) {
    for (char b : bytes) {
        if ((b & 0x80) != 0) {
            return false;
        }
    }
    return true;
}

bool isIdentifier(QByteArrayView id) {
    for (char c : id) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// An unsynchronised tag has a zero after every 0xFF, which readers drop before parsing.
QByteArray resynchronised(QByteArray body) {
    return body.replace(QByteArray("\xff\x00", 2), QByteArray("\xff", 1));
}

// Frames with identifiers and sizes that fit, then nothing but zeros.
bool wellFormed(QByteArrayView body, int major) {
    const int idSize = major == 2 ? 3 : 4;
    const int headerSize = major == 2 ? 6 : 10;
    qsizetype at = 0;
    while (at + headerSize <= body.size() && body.at(at) != 0) {
        const QByteArrayView header = body.sliced(at, headerSize);
        if (!isIdentifier(header.first(idSize)) ||
            (major > 2 && (header.at(9) & kCompressedOrEncrypted) != 0) ||
            (major == 4 && !syncSafe(header.sliced(4, 4)))) {
            return false;
        }
        const quint32 size =
            bigEndian(header.sliced(idSize, idSize == 3 ? 3 : 4), major == 4 ? 7 : 8);
        if (size > quint32(body.size() - at - headerSize)) {
            return false;
        }
        at += headerSize + qsizetype(size);
    }
    for (; at < body.size(); ++at) {
        if (body.at(at) != 0) {
            return false;
        }
    }
    return true;
}

// The library goes on into a tag that follows the first at once, and when it writes the first
// it takes the zeros after it along, so a tag behind zeros ends up following at once.
bool anotherTagFollows(QFile& file) {
    char c = 0;
    while (file.getChar(&c) && c == 0) {
    }
    if (c == 0) {
        return false;
    }
    file.ungetChar(c);
    return file.peek(3) == "ID3";
}

}  // namespace

bool LibraryParsesSafely(const QString& hostPath) {
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return true;  // nothing the library could parse either
    }
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize || !header.startsWith("ID3")) {
        return true;
    }
    const int major = header.at(3);
    const char flags = header.at(5);
    if (major < 2 || major > 4 || !syncSafe(QByteArrayView(header).sliced(6, 4)) ||
        (major == 2 && (flags & kCompressedOrExtended) != 0)) {
        return false;
    }
    const qsizetype size = bigEndian(QByteArrayView(header).sliced(6, 4), 7);
    QByteArray body = file.read(size);
    if (body.size() < size) {
        return false;
    }
    if ((flags & kUnsynchronised) != 0) {
        body = resynchronised(body);
    }
    QByteArrayView frames(body);
    if (major == 3 && (flags & kCompressedOrExtended) != 0) {
        const qsizetype extended = body.size() >= 4 ? 4 + bigEndian(frames.first(4), 8) : 0;
        if (extended == 0 || extended > body.size()) {
            return false;
        }
        frames = frames.sliced(extended);
    }
    return wellFormed(frames, major) && !anotherTagFollows(file);
}
