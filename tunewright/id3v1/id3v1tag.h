#pragma once

#include <QByteArrayView>
#include <array>
#include <optional>

#include "platform/machine/ansicodec.h"
#include "tunewright/id3v1/id3v1fields.h"

// The 128-byte block at the end of an MP3 file: "TAG", title, artist and album of 30 bytes,
// year 4, comment 29, then the track and genre bytes. Texts are in the ANSI code page.
class Id3v1Tag {
public:
    static constexpr qint64 Size = 128;
    enum class Text { Title, Artist, Album, Year, Comment };

    // A new block: the marker, blank texts, track 0 and genre 255 (none).
    Id3v1Tag();
    // The block that these bytes hold: 128 bytes beginning with "TAG", case and all.
    static std::optional<Id3v1Tag> fromBytes(QByteArrayView bytes);

    Id3v1Fields fields(const platform::AnsiCodec& codec) const;
    // One text as read: cut at the first NUL, trailing blanks removed.
    QString text(Text text, const platform::AnsiCodec& codec) const;
    quint8 genre() const;
    // The text cut to its field at a character boundary (never inside a double-byte
    // character), then padded with blanks.
    void setText(Text text, const QString& value, const platform::AnsiCodec& codec);
    void setTrack(quint8 track);
    void setGenre(quint8 genre);

    QByteArrayView bytes() const { return QByteArrayView(bytes_.data(), Size); }

private:
    // Held in place: tags are read by the thousand.
    std::array<char, Size> bytes_{};
};
