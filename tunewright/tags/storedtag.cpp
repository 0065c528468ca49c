/*
 * Reads the ID3v2 tag at the front of a file and sorts it into None, Tag or Damaged. read takes
 * the ten header bytes first and, when the header parses and its tag length fits the file, reads
 * the whole tag again before passing the bytes to fromBytes. fromBytes sets the state, header and
 * bytes, and keeps a resynchronised copy of the body for an unsynchronised pre-2.4 tag. frameArea
 * then picks that copy or the raw body and steps past any extended header.
 */
#include "tunewright/tags/storedtag.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/files/filecontent.h"
#include "platform/files/winfiles.h"
#include "tunewright/tags/framewalker.h"

namespace {

// Folds the bytes into one unsigned big-endian number, so 00 00 01 0A gives 266.
quint32 bigEndian(QByteArrayView bytes) {
    quint32 value = 0;
    for (char b : bytes) {
        value = value << 8 | quint8(b);
    }
    return value;
}

}  // namespace

StoredTag StoredTag::read(const FileFront& file) {
    const qint64 fileSize = file.status().st_size;
    QByteArray bytes = platform::readAllAt(file.handle(), 0, Id3v2Header::Size);
    // When the header does not parse or claims more than the file, only the ten bytes reach
    // fromBytes, which then marks an "ID3" start Damaged.
    if (const std::optional<Id3v2Header> header = Id3v2Header::parse(bytes);
        header && header->tagLength() <= fileSize) {
        bytes = platform::readAllAt(file.handle(), 0, header->tagLength());
    }
    return fromBytes(bytes, fileSize);
}

std::optional<qint64> StoredTag::lengthIn(const QString& winPath) {
    const std::unique_ptr<QFile> file = platform::files::openRead(winPath);
    const std::optional<Id3v2Header> header =
        file ? Id3v2Header::parse(file->read(Id3v2Header::Size)) : std::nullopt;
    // A null file leaves header empty, so file->size() is never reached.
    if (!header || header->tagLength() > file->size()) {
        return std::nullopt;
    }
    return header->tagLength();
}

StoredTag StoredTag::fromBytes(const QByteArray& file, qint64 fileSize) {
    StoredTag tag;
    if (!file.startsWith("ID3")) {
        return tag;
    }
    tag.state_ = State::Damaged;
    const std::optional<Id3v2Header> header = Id3v2Header::parse(file);
    // Checking against file.size() as well keeps first() and sliced() within the given bytes.
    if (header && header->tagLength() <= fileSize && header->tagLength() <= file.size()) {
        tag.state_ = State::Tag;
        tag.header_ = *header;
        // Shared, not copied, when the bytes are the tag alone.
        tag.bytes_ = header->tagLength() == file.size() ? file : file.first(header->tagLength());
        if (header->unsynchronised() && header->major() < 4) {
            tag.resynchronised_ = Id3v2Header::resynchronised(
                tag.bytes_.sliced(Id3v2Header::Size, header->bodySize()));
        }
    }
    return tag;
}

std::optional<QByteArrayView> StoredTag::frameArea() const {
    if (state_ != State::Tag) {
        return std::nullopt;
    }
    const QByteArrayView body =
        header_.unsynchronised() && header_.major() < 4
            ? QByteArrayView(resynchronised_)
            : QByteArrayView(bytes_).sliced(Id3v2Header::Size, header_.bodySize());
    if (!header_.hasExtendedHeader()) {
        return body;
    }
    if (body.size() < 4) {
        return std::nullopt;
    }
    // ID3v2.3 counts the bytes after the size, ID3v2.4 the whole extended header.
    const std::optional<quint32> syncSafe = Id3v2Header::syncSafe(body.first(4));
    // For ID3v2.3, size bytes 00 00 00 06 give 10 bytes skipped. A value that is not sync-safe
    // gives 0, which the next check rejects.
    const quint64 size =
        header_.major() == 3 ? quint64(bigEndian(body.first(4))) + 4 : syncSafe.value_or(0);
    // A size under 4 could not even hold its own size bytes.
    if (size < 4 || size > quint64(body.size())) {
        // Some programs set the flag with no extended header behind it: the frames begin at once.
        return FrameWalker::isIdentifier(body.first(FrameWalker::idSize(header_.major())))
                   ? std::optional(body)
                   : std::nullopt;
    }
    return body.sliced(qsizetype(size));
}
