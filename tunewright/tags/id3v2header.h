#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// The ten bytes that open an ID3v2 tag, when a reader can trust them: "ID3", a version from 2
// to 4, a revision below 0xFF and a synch-safe size.
class Id3v2Header {
public:
    static constexpr qsizetype Size = 10;

    static std::optional<Id3v2Header> parse(QByteArrayView bytes);

    int major() const { return major_; }
    quint8 flags() const { return flags_; }
    // What follows the header up to the footer, if any.
    qint64 bodySize() const { return bodySize_; }
    // Header, body and footer: the bytes the tag takes in the file.
    qint64 tagLength() const { return Size + bodySize_ + (hasFooter() ? Size : 0); }

    // The whole tag (ID3v2.2 and 2.3) or every frame (ID3v2.4) carries a zero after each 0xFF.
    bool unsynchronised() const { return (flags_ & 0x80) != 0; }
    bool hasExtendedHeader() const { return major_ > 2 && (flags_ & 0x40) != 0; }
    // ID3v2.2 only: the whole tag compressed, in a form no one ever defined.
    bool compressed() const { return major_ == 2 && (flags_ & 0x40) != 0; }
    bool hasFooter() const { return major_ == 4 && (flags_ & 0x10) != 0; }

    // Seven bits a byte, as the tag's sizes are written.
    static std::optional<quint32> syncSafe(QByteArrayView fourBytes);
    static QByteArray syncSafeBytes(quint32 value);
    // Unsynchronised bytes with the zero after each 0xFF dropped again.
    static QByteArray resynchronised(QByteArray bytes);

private:
    int major_ = 0;
    quint8 flags_ = 0;
    qint64 bodySize_ = 0;
};
