#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads the ID3v2 tag at the front of a file on its own, so tests see the bytes on disk and not
// what the library or the tag engine makes of them. Knows the frame headers of ID3v2.2 to 2.4,
// the whole tag's unsynchronisation (ID3v2.2 and 2.3), the extended header and the footer;
// frame bodies are given as they stand.
class Id3v2Reader {
public:
    struct Frame {
        QByteArray id;
        quint16 flags = 0;
        QByteArray body;
    };
    struct Described {
        QByteArray language;  // empty for frames without one
        QString description;
        QString text;
    };
    struct AttachedPicture {
        QByteArray mimeType;
        int type = 0;
        QString description;
        QByteArray data;
    };

    explicit Id3v2Reader(const QByteArray& file);
    static Id3v2Reader fromFile(const QString& hostPath);

    bool hasTag() const { return tagSize_ > 0; }
    int major() const { return major_; }
    // Header, body and footer; 0 without a tag.
    qsizetype tagSize() const { return tagSize_; }
    QByteArray afterTag() const { return file_.sliced(tagSize_); }
    const QList<Frame>& frames() const { return frames_; }
    QList<QByteArray> ids() const;
    QList<QByteArray> bodies(const QByteArray& id) const;
    // Every byte of the tag is a frame's, or padding of zeros after the last frame.
    bool readWhole() const { return readWhole_; }
    // Each frame as describe() gives it, in order.
    QStringList described() const;

    // A text frame: the encoding byte, then the text (UTF-16 after its byte-order mark).
    static QString text(const QByteArray& body);
    // COMM and USLT (with a language), TXXX and WXXX (without).
    static Described described(const QByteArray& body, bool withLanguage);
    static AttachedPicture picture(const QByteArray& body);
    // UFID: the owner, a NUL, the data.
    static QByteArray identifierData(const QByteArray& body);
    // A frame's content in one line: its identifier, encoding byte and strings, however the
    // strings were encoded; a picture's data by its length and checksum; other bodies in hex.
    static QString describe(const QByteArray& id, const QByteArray& body);

private:
    QByteArray file_;
    int major_ = 0;
    qsizetype tagSize_ = 0;
    bool readWhole_ = false;
    QList<Frame> frames_;
};
