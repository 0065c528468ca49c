/*
 * Builds registry values with UTF-8 text and NUL terminators, reads them back, and recodes text
 * for ANSI programs.
 */
#include "platform/registry/regvalue.h"

#include <QtEndian>

#include "platform/machine/ansicodec.h"

namespace platform {

RegValue RegValue::fromText(const QString& text, Type type) {
    return {quint32(type), text.toUtf8() + '\0'};
}

RegValue RegValue::fromTexts(const QStringList& texts) {
    QByteArray data;
    for (const QString& text : texts) {
        data += text.toUtf8() + '\0';
    }
    // Each string carries its own NUL and one more ends the list: {"a","b"} gives a\0b\0\0, and an
    // empty list a single NUL.
    return {MultiText, data + '\0'};
}

RegValue RegValue::fromNumber(quint32 number) {
    QByteArray data(4, '\0');
    qToLittleEndian(number, data.data());
    return {Number, data};
}

RegValue RegValue::fromBinary(const QByteArray& bytes) {
    return {Binary, bytes};
}

std::optional<QString> RegValue::text() const {
    if (!isText()) {
        return std::nullopt;
    }
    // Data without a final NUL is decoded whole, so no character is lost.
    return QString::fromUtf8(data.endsWith('\0') ? data.chopped(1) : data);
}

std::optional<QStringList> RegValue::texts() const {
    if (type != MultiText) {
        return std::nullopt;
    }
    QStringList out;
    for (const QByteArray& part : data.split('\0')) {
        if (part.isEmpty()) {
            break;  // the empty string that ends the list
        }
        out.append(QString::fromUtf8(part));
    }
    return out;
}

std::optional<quint32> RegValue::number() const {
    // The type is not checked: any data of four bytes or fewer reads, e.g. the single byte 0x0f
    // gives 15 and empty data 0.
    if (data.size() > 4) {
        return std::nullopt;
    }
    QByteArray buffer = data;
    buffer.resize(4, '\0');
    return qFromLittleEndian<quint32>(buffer.constData());
}

QByteArray RegValue::ansiData(int codePage) const {
    if (!isText() && type != MultiText) {
        return data;
    }
    // The whole data, its NULs included, is decoded from UTF-8 and handed to AnsiCodec for that
    // code page.
    return AnsiCodec(codePage).encode(QString::fromUtf8(data));
}

}  // namespace platform
