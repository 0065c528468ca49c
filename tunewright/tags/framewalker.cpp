/*
 * Splits an ID3v2 frame area into frames by their headers. The private constructor takes header
 * after header, stopping at the first without an identifier of capitals and digits or whose size
 * runs past the bytes; what is left is padding. For ID3v2.4 the public constructor reads
 * synch-safe sizes first and, when that leaves non-zero padding, reads again with plain sizes,
 * keeping them only if their padding is all zeros.
 */
#include "tunewright/tags/framewalker.h"

#include <algorithm>
#include <optional>

#include "tunewright/tags/id3v2header.h"

namespace {

quint32 bigEndian(QByteArrayView bytes) {
    quint32 value = 0;
    for (char b : bytes) {
        value = value << 8 | quint8(b);
    }
    return value;
}

std::optional<quint32> frameSize(QByteArrayView header, int major, bool syncSafeSizes) {
    if (major == 2) {
        // ID3v2.2 puts a three-byte size right after the three-letter identifier and has no flags.
        return bigEndian(header.sliced(3, 3));
    }
    const QByteArrayView size = header.sliced(4, 4);
    // Nothing from syncSafe ends the walk below.
    return syncSafeSizes ? Id3v2Header::syncSafe(size) : std::optional(bigEndian(size));
}

// The bytes as they lie: a change to them makes a copy.
QByteArray unowned(QByteArrayView bytes) {
    return QByteArray::fromRawData(bytes.data(), bytes.size());
}

}  // namespace

FrameWalker::FrameWalker(QByteArrayView frames, int major)
    : FrameWalker(frames, major, major == 4) {
    // When plain sizes also leave stray bytes, the synch-safe reading stays.
    if (major == 4 && strayPadding()) {
        FrameWalker plain(frames, major, false);
        if (!plain.strayPadding()) {
            *this = std::move(plain);
        }
    }
}

FrameWalker::FrameWalker(QByteArrayView frames, int major, bool syncSafeSizes) {
    const int headerSize = FrameWalker::headerSize(major);
    qsizetype at = 0;
    while (at + headerSize <= frames.size()) {
        const QByteArrayView header = frames.sliced(at, headerSize);
        const std::optional<quint32> size = frameSize(header, major, syncSafeSizes);
        if (!isIdentifier(header.first(idSize(major))) || !size ||
            *size > quint64(frames.size() - at - headerSize)) {
            break;
        }
        Frame frame;
        frame.id = unowned(header.first(idSize(major)));
        frame.flags = major == 2 ? 0 : quint16(bigEndian(header.sliced(8, 2)));
        frame.body = unowned(frames.sliced(at + headerSize, qsizetype(*size)));
        frames_.append(frame);
        at += headerSize + qsizetype(*size);
    }
    // An area too short for one header gives a padding start of 0 and all its bytes as padding.
    paddingStart_ = at;
    padding_ = frames.sliced(at);
}

bool FrameWalker::isIdentifier(QByteArrayView id) {
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

bool FrameWalker::strayPadding() const {
    return std::any_of(padding_.cbegin(), padding_.cend(), [](char c) { return c != 0; });
}
