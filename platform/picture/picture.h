#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <mutex>

namespace platform {

// A picture as the programs pass it around: the decoded image for showing, and the bytes it was
// decoded from, so that a picture nobody changed is written back exactly as it was read.
class Picture {
public:
    // No picture.
    Picture() = default;
    // An image made in memory; it is encoded as PNG.
    explicit Picture(const QImage& image);
    // Null when the bytes are not an image that can be decoded. They are decoded when the picture
    // is first looked at, once for all its copies: a picture only passed on costs no decoding.
    static Picture fromData(const QByteArray& encoded);
    static Picture fromFile(const QString& hostPath);

    bool isNull() const { return image().isNull(); }
    const QImage& image() const { return decoded().image; }
    const QByteArray& encoded() const { return decoded().encoded; }
    // The MIME type of the encoded bytes ("image/png", "image/jpeg"...).
    const QString& mimeType() const { return decoded().mimeType; }

    // The encoded bytes, as they are.
    bool save(const QString& hostPath) const;

    // Pictures are the same when their encoded bytes are.
    bool operator==(const Picture& other) const;

private:
    struct Decoded {
        QImage image;
        QByteArray encoded;
        QString mimeType;
    };
    struct Undecoded {
        QByteArray bytes;  // never changed, so copies compare them on any thread
        std::once_flag once;
        Decoded decoded;
    };

    const Decoded& decoded() const;

    Decoded decoded_;
    std::shared_ptr<Undecoded> undecoded_;
};

}  // namespace platform
