#include "tests/support/id3v2reader.h"

#include <QFile>
#include <QStringDecoder>

namespace {

quint32 bigEndian(const QByteArray& bytes, qsizetype at, int bitsPerByte) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        value = value << bitsPerByte | quint8(bytes.at(at + i));
    }
    return value;
}

// One string of the given encoding from the front of rest, which then starts after its
// terminator (or is empty).
QString takeString(QByteArray& rest, char encoding) {
    const bool wide = encoding == 1 || encoding == 2;
    qsizetype end = 0;
    if (wide) {
        while (end + 1 < rest.size() && (rest.at(end) != 0 || rest.at(end + 1) != 0)) {
            end += 2;
        }
        end = end + 1 < rest.size() ? end : rest.size();
    } else {
        end = rest.indexOf('\0');
        end = end < 0 ? rest.size() : end;
    }
    QByteArray bytes = rest.left(end);
    rest = rest.sliced(qMin(rest.size(), end + (wide ? 2 : 1)));
    if (!wide) {
        return encoding == 3 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }
    QStringDecoder::Encoding order = QStringDecoder::Utf16BE;
    if (bytes.startsWith("\xff\xfe")) {
        order = QStringDecoder::Utf16LE;
        bytes = bytes.sliced(2);
    } else if (bytes.startsWith("\xfe\xff")) {
        bytes = bytes.sliced(2);
    }
    QStringDecoder decode(order, QStringDecoder::Flag::Stateless);
    return decode(bytes);
}

}  // namespace

Id3v2Reader::Id3v2Reader(const QByteArray& file) : file_(file) {
    if (file.size() < 10 || !file.startsWith("ID3")) {
        return;
    }
    major_ = file.at(3);
    tagSize_ = qMin(file.size(), 10 + qsizetype(bigEndian(file, 6, 7)));
    qsizetype at = 10;
    while (at + 10 <= tagSize_ && file.at(at) != 0) {
        const quint32 size = bigEndian(file, at + 4, major_ >= 4 ? 7 : 8);
        frames_.append(
            {file.sliced(at, 4), file.sliced(at + 10, qMin<qsizetype>(size, tagSize_ - at - 10))});
        at += 10 + qsizetype(size);
    }
}

Id3v2Reader Id3v2Reader::fromFile(const QString& hostPath) {
    QFile file(hostPath);
    return Id3v2Reader(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

QList<QByteArray> Id3v2Reader::ids() const {
    QList<QByteArray> result;
    for (const Frame& frame : frames_) {
        result.append(frame.id);
    }
    return result;
}

QList<QByteArray> Id3v2Reader::bodies(const QByteArray& id) const {
    QList<QByteArray> result;
    for (const Frame& frame : frames_) {
        if (frame.id == id) {
            result.append(frame.body);
        }
    }
    return result;
}

QString Id3v2Reader::text(const QByteArray& body) {
    if (body.isEmpty()) {
        return {};
    }
    QByteArray rest = body.sliced(1);
    return takeString(rest, body.at(0));
}

Id3v2Reader::Described Id3v2Reader::described(const QByteArray& body, bool withLanguage) {
    Described result;
    if (body.size() < (withLanguage ? 4 : 1)) {
        return result;
    }
    const char encoding = body.at(0);
    QByteArray rest = body.sliced(1);
    if (withLanguage) {
        result.language = rest.left(3);
        rest = rest.sliced(3);
    }
    result.description = takeString(rest, encoding);
    result.text = takeString(rest, encoding);
    return result;
}

Id3v2Reader::AttachedPicture Id3v2Reader::picture(const QByteArray& body) {
    AttachedPicture result;
    if (body.isEmpty()) {
        return result;
    }
    const char encoding = body.at(0);
    QByteArray rest = body.sliced(1);
    result.mimeType = takeString(rest, 0).toLatin1();
    if (!rest.isEmpty()) {
        result.type = quint8(rest.at(0));
        rest = rest.sliced(1);
    }
    result.description = takeString(rest, encoding);
    result.data = rest;
    return result;
}

QByteArray Id3v2Reader::identifierData(const QByteArray& body) {
    const qsizetype nul = body.indexOf('\0');
    return nul < 0 ? QByteArray() : body.sliced(nul + 1);
}
