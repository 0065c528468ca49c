#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The frames of an ID3v2 tag read from its bytes by their headers alone, without the library:
// frame after frame while an identifier of capitals and digits stands there whose size fits in
// the tag. What follows is the padding, which ought to be zeros. Some programs write ID3v2.4
// frame sizes as plain numbers, as ID3v2.3 does: where the synch-safe sizes do not chain the
// frames up to zeros and plain ones do, the plain ones are taken, as other readers take them.
class FrameWalker {
public:
    struct Frame {
        QByteArray id;
        quint16 flags = 0;  // none in ID3v2.2
        QByteArray body;
    };

    // The bytes from the first frame to the end of the padding, as the tag's version lays
    // them out (sizes of three bytes in ID3v2.2, synch-safe ones in ID3v2.4). The frames hold
    // these very bytes, not copies: they are read while the bytes live.
    FrameWalker(QByteArrayView frames, int major);

    const QList<Frame>& frames() const { return frames_; }
    // Where the padding begins, counted from the first frame.
    qsizetype paddingStart() const { return paddingStart_; }
    QByteArrayView padding() const { return padding_; }
    bool strayPadding() const;

    static int idSize(int major) { return major == 2 ? 3 : 4; }
    static int headerSize(int major) { return major == 2 ? 6 : 10; }
    // Capitals and digits only.
    static bool isIdentifier(QByteArrayView id);

private:
    FrameWalker(QByteArrayView frames, int major, bool syncSafeSizes);

    QList<Frame> frames_;
    qsizetype paddingStart_ = 0;
    QByteArrayView padding_;
};
