#include "tunewright/tags/wholetag.h"

#include <id3/tag.h>

#include <QFile>
#include <QtEndian>

namespace {

constexpr int kHeaderSize = 10;
constexpr char kExtendedHeader = 0x40;

// The ID3v2 size bytes hold seven bits each.
bool syncSafe(const QByteArray& bytes) {
    for (char b : bytes) {
        if ((b & 0x80) != 0) {
            return false;
        }
    }
    return true;
}

quint32 syncSafeValue(const QByteArray& bytes) {
    quint32 value = 0;
    for (char b : bytes) {
        value = value << 7 | quint32(b & 0x7f);
    }
    return value;
}

}  // namespace

bool LibraryReadWholeTag(const QString& hostPath, const ID3_Tag& linked) {
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize || !header.startsWith("ID3") ||
        !syncSafe(header.sliced(6, 4))) {
        return true;  // no tag the library could have read in part
    }
    const int major = header.at(3);
    if (major != 2 && major != 3) {
        return false;
    }
    if (linked.NumFrames() > 0) {
        return true;
    }
    // Frames follow the header, and the extended header where there is one; padding is zeros.
    qint64 firstFrame = kHeaderSize;
    if (major == 3 && (header.at(5) & kExtendedHeader) != 0) {
        const QByteArray extendedSize = file.read(4);
        if (extendedSize.size() < 4) {
            return true;
        }
        firstFrame += 4 + qint64(qFromBigEndian<quint32>(extendedSize.constData()));
    }
    const qint64 tagEnd = kHeaderSize + qint64(syncSafeValue(header.sliced(6, 4)));
    if (firstFrame >= tagEnd || !file.seek(firstFrame)) {
        return true;
    }
    const QByteArray first = file.read(1);
    return first.isEmpty() || first.at(0) == '\0';
}
