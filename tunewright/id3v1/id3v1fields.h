#pragma once

#include <QString>
#include <optional>

// The ID3v1 block of a song in memory: its texts as read (cut at the first NUL, trailing
// blanks removed) and its track and genre bytes.
struct Id3v1Fields {
    QString Title;
    QString Artist;
    QString Album;
    QString Year;
    QString Comment;
    int Track = 0;  // 0 to 255
    int Genre = 0;  // the ID3v1 genre number, 0 to 255
};

class Id3v1Tag;

// The block at the end of the file; nothing when the file has none (128 bytes or less, no
// "TAG" marker) or cannot be read. One open, one read of the last 128 bytes.
std::optional<Id3v1Tag> ReadId3v1Tag(const QString& winPath);
// Its fields.
std::optional<Id3v1Fields> ReadId3v1Fields(const QString& winPath);

enum class Id3v1Write { Written, TrackOutOfRange, CannotWrite };

// Writes the texts, the track and, when given, the genre into the file's block; a file without
// a block gets a new one after its last byte. The marker and every byte before the block are
// never written. A track outside 0 to 255 is refused, and so is a file that cannot be opened
// for writing: nothing is written then. A new block that could not be written whole (a full
// disk) is cut off again.
Id3v1Write WriteId3v1Fields(const QString& winPath, const QString& title, const QString& artist,
                            const QString& album, const QString& year, const QString& comment,
                            int track, std::optional<quint8> genre);
