#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "tunewright/tags/filefront.h"
#include "tunewright/tags/id3v2header.h"

// The ID3v2 tag at the front of a file, as its bytes stand.
class StoredTag {
public:
    enum class State {
        None,     // the file does not begin with "ID3"
        Tag,      // a header a reader can trust, and the file holds the whole tag
        Damaged,  // "ID3", but a header no one can trust or a tag longer than the file
    };

    // Reads the tag of the open file.
    static StoredTag read(const FileFront& file);
    // The length of the tag at the front of the file when its state is Tag; read from the
    // header alone.
    static std::optional<qint64> lengthIn(const QString& winPath);
    // The tag at the front of these bytes, which are the whole file or at least its tag.
    static StoredTag fromBytes(const QByteArray& file, qint64 fileSize);

    State state() const { return state_; }
    // Valid while the state is Tag.
    const Id3v2Header& header() const { return header_; }
    // The bytes the tag takes in the file: 0 unless the state is Tag.
    qint64 length() const { return state_ == State::Tag ? header_.tagLength() : 0; }
    // The bytes the tag takes in the file, as they stand: empty unless the state is Tag.
    const QByteArray& bytes() const { return bytes_; }
    // The frames and the padding, the whole tag's unsynchronisation undone and the extended
    // header passed over (a flag with frames right behind it stands for none); nothing when the
    // extended header does not fit the tag. Read while the tag lives: they are not copied.
    std::optional<QByteArrayView> frameArea() const;

private:
    State state_ = State::None;
    Id3v2Header header_;
    QByteArray bytes_;
    QByteArray resynchronised_;  // the body, when the whole tag is unsynchronised
};
