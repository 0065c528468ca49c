#include "platform/machine/ansicodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/machine/machine.h"

namespace platform {

namespace {

QByteArray codecName(int codePage) {
    switch (codePage) {
        case 932:
            return "Shift_JIS";
        case 936:
            return "GBK";
        case 950:
            return "Big5";
        default:
            return "windows-" + QByteArray::number(codePage);
    }
}

// Making a decoder costs far more than decoding a tag's few bytes, and tags are read by the
// thousand: each thread keeps one per page, reset before every use. Encoders stay fresh, as
// a reset one no longer reports the characters it lacks.
struct Decoder {
    QStringDecoder decoder;
    bool asciiAsIs = false;  // the page reads each byte below 0x80 as that ASCII character
};

Decoder& decoder(const QByteArray& name) {
    thread_local std::map<QByteArray, Decoder> decoders;
    auto it = decoders.find(name);
    if (it == decoders.end()) {
        Decoder made{QStringDecoder(name.constData())};
        QByteArray ascii(0x80, Qt::Uninitialized);
        for (int byte = 0; byte < ascii.size(); ++byte) {
            ascii[byte] = char(byte);
        }
        made.asciiAsIs = made.decoder.isValid() &&
                         QString(made.decoder.decode(ascii)) == QString::fromLatin1(ascii);
        it = decoders.emplace(name, std::move(made)).first;
    }
    it->second.decoder.resetState();
    return it->second;
}

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Pages that Qt cannot convert work as 1252.
int usableCodePage(int codePage) {
    return decoder(codecName(codePage)).decoder.isValid() ? codePage : 1252;
}

// The UTF-16 units of the character at i: two for a surrogate pair.
qsizetype characterLength(QStringView text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
}

}  // namespace

AnsiCodec::AnsiCodec(int codePage)
    : codePage_(usableCodePage(codePage)),
      name_(codecName(codePage_)),
      asciiAsIs_(decoder(name_).asciiAsIs) {}

AnsiCodec AnsiCodec::system() {
    // Asked for at every tag read: made again only when the machine's page changes.
    thread_local std::optional<std::pair<int, AnsiCodec>> made;
    const int codePage = Machine::current().ansiCodePage();
    if (!made || made->first != codePage) {
        made.emplace(codePage, AnsiCodec(codePage));
    }
    return made->second;
}

QString AnsiCodec::decode(QByteArrayView bytes) const {
    // Most tags are plain ASCII: no converter need be asked.
    if (asciiAsIs_ && isAscii(bytes)) {
        return QString::fromLatin1(bytes);
    }
    return decoder(name_).decoder.decode(bytes);
}

std::optional<QByteArray> AnsiCodec::encodeExactly(QStringView text) const {
    // Tags written are mostly plain ASCII too: its characters are their own bytes.
    if (asciiAsIs_ &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        return text.toLatin1();
    }
    QStringEncoder encoder(name_.constData());
    QByteArray bytes = encoder.encode(text);
    return encoder.hasError() ? std::nullopt : std::optional(bytes);
}

QByteArray AnsiCodec::encode(QStringView text) const {
    if (std::optional<QByteArray> exact = encodeExactly(text)) {
        return *exact;
    }
    QByteArray bytes;
    // The converters differ in what they put for a character they lack; Windows puts "?".
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = characterLength(text, i);
        bytes += encodeExactly(text.sliced(i, length)).value_or(QByteArray("?"));
        i += length;
    }
    return bytes;
}

QByteArray AnsiCodec::encodeFitting(QStringView text, qsizetype width) const {
    const QByteArray whole = encode(text);
    if (whole.size() <= width) {
        return whole;
    }
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = characterLength(text, i);
        const QByteArray character = encode(text.sliced(i, length));
        if (bytes.size() + character.size() > width) {
            break;
        }
        bytes += character;
        i += length;
    }
    return bytes;
}

}  // namespace platform
