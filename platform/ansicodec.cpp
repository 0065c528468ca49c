#include "platform/ansicodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <map>

#include "platform/machine.h"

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

}  // namespace

AnsiCodec::AnsiCodec(int codePage)
    : codePage_(usableCodePage(codePage)), name_(codecName(codePage_)) {}

AnsiCodec AnsiCodec::system() {
    return AnsiCodec(Machine::current().ansiCodePage());
}

QString AnsiCodec::decode(QByteArrayView bytes) const {
    return decoder(name_).decode(bytes);
}

QByteArray AnsiCodec::encode(QStringView text) const {
    QStringEncoder encoder(name_.constData());
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError()) {
        return bytes;
    }
    // The converters differ in what they put for a character they lack; Windows puts "?".
    bytes.clear();
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder single(name_.constData());
        const QByteArray encoded = single.encode(text.sliced(i, length));
        bytes += single.hasError() ? QByteArray("?") : encoded;
        i += length;
    }
    return bytes;
}

}  // namespace platform
