/*
 * Keeps a picture either as an image encoded to PNG at once, or as raw bytes whose decoding waits
 * in an Undecoded block shared by all copies; decoded() picks which of the two to read, and the
 * accessors, equality and saving all go through it.
 */
#include "platform/picture/picture.h"

#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>

namespace platform {

namespace {

QString mimeTypeOf(const QByteArray& encoded) {
    return QMimeDatabase().mimeTypeForData(encoded).name();
}

}  // namespace

Picture::Picture(const QImage& image) {
    decoded_.image = image;
    if (image.isNull()) {
        return;
    }
    QBuffer buffer(&decoded_.encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The type is read from the bytes just written, not assumed.
    decoded_.mimeType = mimeTypeOf(decoded_.encoded);
}

Picture Picture::fromData(const QByteArray& encoded) {
    Picture picture;
    picture.undecoded_ = std::make_shared<Undecoded>();
    picture.undecoded_->bytes = encoded;
    return picture;
}

const Picture::Decoded& Picture::decoded() const {
    if (!undecoded_) {
        return decoded_;
    }
    Undecoded& pending = *undecoded_;
    // call_once makes concurrent first looks from several copies decode once; a failed decode
    // leaves the image null and the bytes empty, so the picture is null and saves nothing.
    std::call_once(pending.once, [&pending] {
        if (pending.decoded.image.loadFromData(pending.bytes)) {
            pending.decoded.encoded = pending.bytes;
            pending.decoded.mimeType = mimeTypeOf(pending.bytes);
        }
    });
    return pending.decoded;
}

bool Picture::operator==(const Picture& other) const {
    // The same bytes decode alike: no need to decode them to know.
    if (undecoded_ && other.undecoded_ &&
        (undecoded_ == other.undecoded_ || undecoded_->bytes == other.undecoded_->bytes)) {
        return true;
    }
    // Otherwise both are decoded and their encoded bytes compared, so two null pictures compare
    // equal.
    return encoded() == other.encoded();
}

Picture Picture::fromFile(const QString& hostPath) {
    QFile file(hostPath);
    return file.open(QIODevice::ReadOnly) ? fromData(file.readAll()) : Picture();
}

bool Picture::save(const QString& hostPath) const {
    QFile file(hostPath);
    // Truncate leaves no tail of an older, longer file; a short write counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(encoded()) == encoded().size();
}

}  // namespace platform
