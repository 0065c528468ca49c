#pragma once

#include <QByteArray>
#include <QString>

// Bodies of ID3v2 frames, written here byte by byte as the formats define them, apart from the
// code under test.
class FrameBodies {
public:
    // The encoding byte's values.
    enum Encoding : char { Latin1 = 0, Utf16 = 1, Utf16BE = 2, Utf8 = 3 };

    // A string in the encoding (UTF-16 with a little-endian byte-order mark), terminated or not.
    static QByteArray string(const QString& text, Encoding encoding, bool terminated);
    // Text frames: the encoding byte, the text.
    static QByteArray text(const QString& text, Encoding encoding = Latin1);
    // COMM and USLT: the encoding byte, the language, a description, the text.
    static QByteArray described(const QByteArray& language, const QString& description,
                                const QString& text, Encoding encoding = Latin1);
    // APIC: the encoding byte, MIME type, picture type, description, data.
    static QByteArray picture(const QByteArray& mimeType, int type, const QString& description,
                              const QByteArray& data, Encoding encoding = Latin1);
    // The ID3v2.2 PIC: the encoding byte, an image format of three letters, picture type,
    // description, data.
    static QByteArray picture22(const QByteArray& format, int type, const QString& description,
                                const QByteArray& data);
    // PRIV and UFID: the owner, a NUL, the data.
    static QByteArray owned(const QByteArray& owner, const QByteArray& data);
    // POPM: the e-mail, a NUL, the rating, the play count in four bytes.
    static QByteArray rating(const QByteArray& email, int rating, quint32 count);
    // A small picture of one colour in the image format ("PNG", "JPEG", "WEBP").
    static QByteArray image(const char* format, unsigned rgb);
};
