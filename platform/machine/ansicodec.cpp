#include "platform/machine/ansicodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <map>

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
QStringDecoder& decoder(const QByteArray& name) {
    thread_local std::map<QByteArray, QStringDecoder> decoders;
    auto it = decoders.find(name);
    if (it == decoders.end()) {
        it = decoders.emplace(name, QStringDecoder(name.constData())).first;
    }
    it->second.resetState();
    return it->second;
}

// Pages that Qt cannot convert work as 1252.
int usableCodePage(int codePage) {
    return decoder(codecName(codePage)).isValid() ? codePage : 1252;
}

// The UTF-16 units of the character at i: two for a surrogate pair.
qsizetype characterLength(QStringView text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
}

}  // namespace

AnsiCodec::AnsiCodec(int codePage)
    : codePage_(usableCodePage(codePage)), name_(codecName(codePage_)) {}

AnsiCodec AnsiCodec::system() {
    // Asked for at every text field of a tag: each thread keeps one per page, as making one
    // costs more than converting the field's few bytes.
    thread_local std::map<int, AnsiCodec> codecs;
    const int codePage = Machine::current().ansiCodePage();
    auto it = codecs.find(codePage);
    if (it == codecs.end()) {
        it = codecs.emplace(codePage, AnsiCodec(codePage)).first;
    }
    return it->second;
}

QString AnsiCodec::decode(QByteArrayView bytes) const {
    return decoder(name_).decode(bytes);
}

std::optional<QByteArray> AnsiCodec::encodeExactly(QStringView text) const {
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
