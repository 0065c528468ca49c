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

Picture::Picture(const QImage& image) : image_(image) {
    if (image.isNull()) {
        return;
    }
    QBuffer buffer(&encoded_);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    mimeType_ = mimeTypeOf(encoded_);
}

Picture Picture::fromData(const QByteArray& encoded) {
    Picture picture;
    if (picture.image_.loadFromData(encoded)) {
        picture.encoded_ = encoded;
        picture.mimeType_ = mimeTypeOf(encoded);
    }
    return picture;
}

Picture Picture::fromFile(const QString& hostPath) {
    QFile file(hostPath);
    return file.open(QIODevice::ReadOnly) ? fromData(file.readAll()) : Picture();
}

bool Picture::save(const QString& hostPath) const {
    QFile file(hostPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(encoded_) == encoded_.size();
}

}  // namespace platform
