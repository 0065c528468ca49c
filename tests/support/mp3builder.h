#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Builds an MP3 file in memory: an optional ID3v2 tag, Layer III frames with silent (zero)
// payloads, and an optional block at the end. The sample rate picks the MPEG version: 32000,
// 44100 and 48000 Hz are MPEG-1; 16000, 22050, 24000 MPEG-2; 8000, 11025, 12000 MPEG-2.5.
// Frames are padded as an encoder pads them, so the stream's mean frame size is exact; the
// default first frame is MPEG-1 Layer III, 128 kbit/s, 44100 Hz, joint stereo: FF FB 90 64.
class Mp3Builder {
public:
    // Channel modes of the frame header.
    enum Mode { Stereo = 0, JointStereo = 1, DualChannel = 2, Mono = 3 };

    Mp3Builder& frames(int count);
    Mp3Builder& bitRate(int kbps);
    Mp3Builder& sampleRate(int hz);
    Mp3Builder& channelMode(Mode mode);
    Mp3Builder& mono() { return channelMode(Mono); }
    Mp3Builder& crc();
    // Frames cycle through these bit rates, behind a Xing header frame that counts them.
    Mp3Builder& vbr(const QList<int>& kbpsCycle);
    // A VBRI header frame in place of the Xing one.
    Mp3Builder& vbri();
    // The frame count the header claims, when it should differ from the frames written.
    Mp3Builder& headerFrameCount(int count);

    Mp3Builder& id3v1(const QByteArray& title, const QByteArray& artist, const QByteArray& album,
                      const QByteArray& year, const QByteArray& comment, int track /* -1 = v1.0 */,
                      int genre);
    Mp3Builder& rawId3v1(const QByteArray& block);

    // A frame of the tag: identifiers of three letters in ID3v2.2, flags from ID3v2.3 on. In
    // ID3v2.4 the flags 0x0002 (unsynchronised) and 0x0001 (data length) are carried out on the
    // body given, as are 0x0040 (grouping: a group byte 0x01 goes first).
    Mp3Builder& id3v2Frame(const QByteArray& id, const QByteArray& body, quint16 flags = 0);
    Mp3Builder& id3v2Version(int major);
    Mp3Builder& id3v2Padding(int bytes);
    // Padding of these bytes instead of zeros.
    Mp3Builder& id3v2Padding(const QByteArray& bytes);
    // The header's flags, carried out: 0x80 unsynchronises the whole tag (every frame in
    // ID3v2.4), 0x40 puts an empty extended header first, 0x10 (ID3v2.4) adds the footer.
    Mp3Builder& id3v2Flags(quint8 flags);
    // As some programs write ID3v2.4: frame sizes as plain numbers instead of synch-safe ones,
    // and header flags set without what they announce (0x40 with no extended header).
    Mp3Builder& id3v2PlainSizes();
    Mp3Builder& id3v2BareFlags(quint8 flags);
    // Encoding byte + Latin-1 text, or encoding byte + BOM + UTF-16LE text.
    static QByteArray textFrameBody(const QString& text, bool utf16 = false);
    // A zero after every 0xFF, and after a last 0xFF.
    static QByteArray unsynchronised(const QByteArray& bytes);

    // The play length of the audio frames written (a Xing or VBRI frame is not audio).
    double seconds() const;
    QByteArray bytes() const;
    void writeTo(const QString& hostPath) const;

private:
    bool isMpeg1() const { return sampleRate_ >= 32000; }
    int samplesPerFrame() const { return isMpeg1() ? 1152 : 576; }
    // A Layer III frame holds factor * kbps / rate bytes.
    int sizeFactor() const { return isMpeg1() ? 144000 : 72000; }
    QByteArray frameHeader(int kbps, bool padded, bool withCrc) const;
    QByteArray frame(int kbps, int& paddingDebt) const;
    QByteArray headerFrame(int audioBytes) const;
    QByteArray audio() const;
    QByteArray id3v2Tag() const;
    QByteArray id3v2FrameBytes(const QByteArray& id, QByteArray body, quint16 flags) const;
    QByteArray extendedHeader() const;

    int frames_ = 0;
    QList<int> kbpsCycle_{128};
    enum class Header { None, Xing, Vbri };
    Header header_ = Header::None;
    int headerFrameCount_ = -1;
    int sampleRate_ = 44100;
    Mode mode_ = JointStereo;
    bool crc_ = false;
    QByteArray trailer_;
    struct Frame {
        QByteArray id;
        QByteArray body;
        quint16 flags = 0;
    };
    QList<Frame> id3v2Frames_;
    int id3v2Major_ = 3;
    QByteArray id3v2Padding_;
    quint8 id3v2Flags_ = 0;
    bool id3v2PlainSizes_ = false;
    quint8 id3v2BareFlags_ = 0;
};
