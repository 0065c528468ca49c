/*
 * Builds, from a stored tag, an ID3v2.3 tag the library can parse. Each frame the walker finds is
 * translated to ID3v2.3 and added only when every frame of its translation passes
 * LibraryParsesSafely. Frames dropped or not translated losslessly are listed by identifier. The
 * header goes in first with a zero size, patched once the frames are appended.
 */
#include "tunewright/tags/librarytag.h"

#include <QtEndian>
#include <algorithm>

#include "tunewright/tags/frametranslation.h"

namespace {

// Stray bytes that hold a frame identifier may be frames the walk could not step to.
bool identifierWithin(QByteArrayView bytes, int major) {
    const int size = FrameWalker::idSize(major);
    // Every offset is tried, not just frame boundaries, so an identifier starting mid-byte-run is
    // still seen.
    for (qsizetype at = 0; at + size <= bytes.size(); ++at) {
        const QByteArrayView id = bytes.sliced(at, size);
        if (FrameWalker::isIdentifier(id) && KnownFrameIdentifier(id, major)) {
            return true;
        }
    }
    return false;
}

// Only ID3v2.4 needs the header's unsynchronisation flag. Version 3, and any other the header
// allowed, takes the ID3v2.3 path.
FrameTranslation translate(const FrameWalker::Frame& frame, const Id3v2Header& header) {
    switch (header.major()) {
        case 2:
            return TranslateFrame22(frame);
        case 4:
            return TranslateFrame24(frame, header.unsynchronised());
        default:
            return TranslateFrame23(frame);
    }
}

}  // namespace

LibraryTag::LibraryTag(const StoredTag& stored) {
    // With no tag, bytes stay empty and walkedWhole stays true.
    if (stored.state() == StoredTag::State::None) {
        return;
    }
    const std::optional<QByteArrayView> area = stored.frameArea();
    if (!area || stored.header().compressed()) {
        walkedWhole_ = false;
        return;
    }
    const int major = stored.header().major();
    const FrameWalker walk(*area, major);
    // The header goes first, its size written once the frames are in: no copy of the frames.
    bytes_.reserve(Id3v2Header::Size + area->size());
    bytes_.append("ID3\x03\0\0\0\0\0\0", Id3v2Header::Size);
    strayPadding_ = walk.strayPadding();
    // Stray padding alone does not make the walk incomplete; it takes a known identifier inside
    // the padding.
    walkedWhole_ = !strayPadding_ || !identifierWithin(walk.padding(), major);
    for (const FrameWalker::Frame& frame : walk.frames()) {
        const FrameTranslation translation = translate(frame, stored.header());
        const bool safe =
            std::all_of(translation.frames.cbegin(), translation.frames.cend(),
                        [](const FrameWalker::Frame& f) { return LibraryParsesSafely(f); });
        // An unsafe frame is listed and left out. A safe but lossy frame is both added and listed.
        if (!translation.lossless || !safe) {
            framesLost_.append(QString::fromLatin1(frame.id));
        }
        if (safe) {
            add(translation.frames);
        }
    }
    framesLost_.removeDuplicates();
    const qsizetype frames = bytes_.size() - Id3v2Header::Size;
    // Text grown by its translation may not fit the 28 bits of a tag's size.
    if (frames >= qsizetype(1) << 28) {
        frameCount_ = 0;
        walkedWhole_ = false;
    }
    // No frames, or too many bytes, gives an empty tag rather than a header alone.
    if (frameCount_ == 0) {
        bytes_.clear();
        return;
    }
    // Bytes 6 to 9 are the header's size field.
    bytes_.replace(6, 4, Id3v2Header::syncSafeBytes(quint32(frames)));
}

// Each frame gets an ID3v2.3 header: the identifier, a plain big-endian four-byte size (a 5-byte
// body gives 00 00 00 05), the high then low flag byte, and then the body.
void LibraryTag::add(const QList<FrameWalker::Frame>& frames) {
    for (const FrameWalker::Frame& frame : frames) {
        char size[4];
        qToBigEndian(quint32(frame.body.size()), size);
        bytes_.append(frame.id)
            .append(size, 4)
            .append(char(frame.flags >> 8))
            .append(char(frame.flags & 0xff))
            .append(frame.body);
        ++frameCount_;
    }
}
