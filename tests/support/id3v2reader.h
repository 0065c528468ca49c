#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Reads the ID3v2 tag at the front of a file on its own, so tests see the bytes on disk and not
// what the library makes of them. Knows ID3v2.3 and 2.4 frame headers and no flags.
class Id3v2Reader {
public:
    struct Frame {
        QByteArray id;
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
    // Header and body; 0 without a tag.
    qsizetype tagSize() const { return tagSize_; }
    QByteArray afterTag() const { return file_.sliced(tagSize_); }
    const QList<Frame>& frames() const { return frames_; }
    QList<QByteArray> ids() const;
    QList<QByteArray> bodies(const QByteArray& id) const;

    // A text frame: the encoding byte, then the text (UTF-16 after its byte-order mark).
    static QString text(const QByteArray& body);
    // COMM and USLT (with a language), TXXX and WXXX (without).
    static Described described(const QByteArray& body, bool withLanguage);
    static AttachedPicture picture(const QByteArray& body);
    // UFID: the owner, a NUL, the data.
    static QByteArray identifierData(const QByteArray& body);

private:
    QByteArray file_;
    int major_ = 0;
    qsizetype tagSize_ = 0;
    QList<Frame> frames_;
};
