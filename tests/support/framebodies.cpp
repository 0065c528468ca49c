/*
 * Builds ID3v2 frame bodies byte by byte. string encodes text and adds a terminator. The frame
 * builders put the encoding byte first (the enum value cast to char), then join strings,
 * NUL-separated fields and raw data in each frame's order. image renders a 4 by 3 picture of one
 * colour in an image format, for use in picture frames.
 */
#include "tests/support/framebodies.h"

#include <QBuffer>
#include <QImage>
#include <QStringEncoder>

QByteArray FrameBodies::string(const QString& text, Encoding encoding, bool terminated) {
    QByteArray bytes;
    switch (encoding) {
        case Latin1:
            bytes = text.toLatin1();
            break;
        case Utf8:
            bytes = text.toUtf8();
            break;
        case Utf16:
        case Utf16BE: {
            const bool mark = encoding == Utf16;
            QStringEncoder encode(mark ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
            // Utf16 gets the FF FE mark with little-endian units, and Utf16BE gets no mark. For
            // example, "é" gives FF FE E9 00 in Utf16 and 00 E9 in Utf16BE.
            bytes = (mark ? QByteArray("\xff\xfe", 2) : QByteArray()) + QByteArray(encode(text));
            break;
        }
    }
    if (terminated) {
        // Both UTF-16 forms end with two zero bytes, a full code unit. Latin-1 and UTF-8 end with
        // one.
        bytes += QByteArray(encoding == Utf16 || encoding == Utf16BE ? 2 : 1, '\0');
    }
    return bytes;
}

QByteArray FrameBodies::text(const QString& text, Encoding encoding) {
    return char(encoding) + string(text, encoding, false);
}

QByteArray FrameBodies::described(const QByteArray& language, const QString& description,
                                  const QString& text, Encoding encoding) {
    // Only the description is terminated; the text runs to the end of the frame. The language
    // bytes go in as given, without any check.
    return char(encoding) + language + string(description, encoding, true) +
           string(text, encoding, false);
}

QByteArray FrameBodies::picture(const QByteArray& mimeType, int type, const QString& description,
                                const QByteArray& data, Encoding encoding) {
    // The MIME type is written as given and ended by one NUL, whatever the encoding used for the
    // description.
    return char(encoding) + mimeType + '\0' + char(type) + string(description, encoding, true) +
           data;
}

QByteArray FrameBodies::owned(const QByteArray& owner, const QByteArray& data) {
    return owner + '\0' + data;
}

QByteArray FrameBodies::rating(const QByteArray& email, int rating, quint32 count) {
    QByteArray bytes = email + '\0' + char(rating);
    for (int shift = 24; shift >= 0; shift -= 8) {
        // The count is written most significant byte first. For example, 258 gives 00 00 01 02.
        bytes += char((count >> shift) & 0xff);
    }
    return bytes;
}

QByteArray FrameBodies::picture22(const QByteArray& format, int type, const QString& description,
                                  const QByteArray& data) {
    // The leading zero is the Latin-1 encoding byte. The format is cut to three bytes but not
    // padded if it is shorter.
    return '\0' + format.left(3) + char(type) + string(description, Latin1, true) + data;
}

QByteArray FrameBodies::image(const char* format, unsigned rgb) {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(rgb));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}
