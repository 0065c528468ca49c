/*
 * Decodes and re-encodes the strings inside ID3v2 frame bodies by the frame's encoding byte. take
 * finds a string's terminator and decodes up to it, takeAll repeats take to the body's end, and
 * toUtf16 walks a layout string over a body, copying plain bytes and Latin-1 strings as they lie
 * and rewriting encoded strings through utf16, which writes little-endian units after an FF FE
 * mark.
 */
#include "tunewright/tags/frametext.h"

#include <QStringDecoder>

namespace frametext {

namespace {

bool wide(char encoding) {
    return encoding == 1 || encoding == 2;
}

QString decode(QByteArrayView bytes, char encoding) {
    switch (encoding) {
        case 0:
            return QString::fromLatin1(bytes);
        case 3:
            return QString::fromUtf8(bytes);
        default:
            break;
    }
    // A byte-order mark decides; without one the bytes are big-endian, as ID3v2.4 defines.
    QStringDecoder::Encoding order = QStringDecoder::Utf16BE;
    if (bytes.startsWith("\xff\xfe")) {
        order = QStringDecoder::Utf16LE;
        bytes = bytes.sliced(2);
    } else if (bytes.startsWith("\xfe\xff")) {
        bytes = bytes.sliced(2);
    }
    QStringDecoder decoder(order, QStringDecoder::Flag::Stateless);
    return decoder(bytes);
}

qsizetype terminator(QByteArrayView body, qsizetype at, char encoding) {
    if (!wide(encoding)) {
        return body.indexOf('\0', at);
    }
    // Terminator pairs are sought only at even distances from at, so a zero high byte followed by
    // the zero low byte of the next unit is not taken; a lone trailing byte is never tested.
    for (qsizetype i = at; i + 1 < body.size(); i += 2) {
        if (body.at(i) == 0 && body.at(i + 1) == 0) {
            return i;
        }
    }
    return -1;
}

}  // namespace

bool knownEncoding(char encoding) {
    return encoding >= 0 && encoding <= 3;
}

Piece take(QByteArrayView body, qsizetype at, char encoding) {
    const qsizetype end = terminator(body, at, encoding);
    if (end < 0) {
        // With no terminator the string runs to the body's end, and end is the body's size, which
        // stops takeAll's loop.
        return {decode(body.sliced(at), encoding), body.size(), false};
    }
    // In Latin-1, "ab\0c" from 0 gives "ab" with end 3; in UTF-16 end skips both terminator bytes.
    return {decode(body.sliced(at, end - at), encoding), end + (wide(encoding) ? 2 : 1), true};
}

QStringList takeAll(QByteArrayView body, qsizetype at, char encoding) {
    QStringList strings;
    // As end lies past the terminator, one at the very end leaves at equal to the size, and no
    // empty string is added.
    while (at < body.size()) {
        const Piece piece = take(body, at, encoding);
        strings.append(piece.text);
        at = piece.end;
    }
    return strings;
}

QByteArray utf16(const QString& text, bool terminated) {
    QByteArray bytes("\xff\xfe", 2);
    for (QChar unit : text) {
        // Low byte first, to match the FF FE mark; a surrogate pair goes out unit by unit.
        bytes += char(unit.unicode() & 0xff);
        bytes += char(unit.unicode() >> 8);
    }
    if (terminated) {
        bytes += QByteArray(2, '\0');
    }
    return bytes;
}

std::optional<QByteArray> toUtf16(QByteArrayView body, const char* layout) {
    if (body.isEmpty() || !knownEncoding(body.at(0))) {
        return std::nullopt;
    }
    const char encoding = body.at(0);
    // The new encoding byte is always UTF-16, and layout + 1 steps over the layout's 'e'.
    QByteArray out(1, Utf16);
    qsizetype at = 1;
    for (const char* part = layout + 1; *part != 0; ++part) {
        if (*part >= '1' && *part <= '9') {
            const qsizetype count = *part - '0';
            if (at + count > body.size()) {
                return std::nullopt;
            }
            out += body.sliced(at, count);
            at += count;
        } else if (*part == 'l' || *part == 's') {
            // An 'l' string is sought with a single-byte terminator whatever the frame's encoding,
            // and its bytes are copied unchanged.
            const Piece piece = take(body, at, *part == 'l' ? Latin1 : encoding);
            if (!piece.terminated) {
                return std::nullopt;
            }
            out += *part == 'l' ? body.sliced(at, piece.end - at).toByteArray()
                                : utf16(piece.text, true);
            at = piece.end;
        } else if (*part == 'T') {
            while (at < body.size()) {
                const Piece piece = take(body, at, encoding);
                out += utf16(piece.text, piece.terminated);
                at = piece.end;
            }
        } else {
            // 'r', or any other letter, copies the rest unchanged.
            out += body.sliced(at);
            at = body.size();
        }
    }
    return out;
}

}  // namespace frametext
