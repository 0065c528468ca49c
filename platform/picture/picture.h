#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// A picture as the programs pass it around: the decoded image for showing, and the bytes it was
// decoded from, so that a picture nobody changed is written back exactly as it was read.
class Picture {
public:
    // No picture.
    Picture() = default;
    // An image made in memory; it is encoded as PNG.
    explicit Picture(const QImage& image);
    // Null when the bytes are not an image that can be decoded.
    static Picture fromData(const QByteArray& encoded);
    static Picture fromFile(const QString& hostPath);

    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    const QByteArray& encoded() const { return encoded_; }
    // The MIME type of the encoded bytes ("image/png", "image/jpeg"...).
    const QString& mimeType() const { return mimeType_; }

    // The encoded bytes, as they are.
    bool save(const QString& hostPath) const;

    // Pictures are the same when their encoded bytes are.
    bool operator==(const Picture& other) const { return encoded_ == other.encoded_; }

private:
    QImage image_;
    QByteArray encoded_;
    QString mimeType_;
};

}  // namespace platform
