/*
 * Assembles an MP3 byte stream from chained setters, which only record state; bytes() computes
 * everything afresh and joins the ID3v2 tag, the audio frames and the ID3v1 block in that order.
 * bitRate resets the header kind and vbr sets Xing, while vbri sets only the kind, so a later
 * bitRate undoes it. Audio comes from frame, which sizes each frame with a running padding debt,
 * behind an optional Xing or VBRI frame from headerFrame. The tag comes from id3v2FrameBytes,
 * which encodes each frame for the chosen version, and id3v2Tag, which adds the extended header,
 * padding, unsynchronisation, header and footer.
 */
#include "tests/support/mp3builder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "tests/support/framebodies.h"

namespace {

// A rate's position in each table is the 4-bit bit-rate index of the frame header.
const int kMpeg1Kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
const int kMpeg2Kbps[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};

template <std::size_t N>
int indexOf(const int (&table)[N], int value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == value) {
            return int(i);
        }
    }
    ADD_FAILURE() << "no MPEG table entry for " << value;
    return 0;
}

QByteArray bigEndian32(quint32 value) {
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

// Seven bits per byte with the top bit clear, so 28 bits fit: 257 gives 00 00 02 01.
QByteArray syncSafe32(quint32 value) {
    QByteArray out(4, '\0');
    for (int i = 3; i >= 0; --i) {
        out[i] = char(value & 0x7f);
        value >>= 7;
    }
    return out;
}

// A text field of an ID3v1 block: cut or zero-filled to its width.
QByteArray fixedField(const QByteArray& text, int width) {
    QByteArray out = text.left(width);
    out.append(width - out.size(), '\0');
    return out;
}

}  // namespace

Mp3Builder& Mp3Builder::frames(int count) {
    frames_ = count;
    return *this;
}

Mp3Builder& Mp3Builder::bitRate(int kbps) {
    kbpsCycle_ = {kbps};
    header_ = Header::None;
    return *this;
}

Mp3Builder& Mp3Builder::sampleRate(int hz) {
    sampleRate_ = hz;
    return *this;
}

Mp3Builder& Mp3Builder::channelMode(Mode mode) {
    mode_ = mode;
    return *this;
}

Mp3Builder& Mp3Builder::crc() {
    crc_ = true;
    return *this;
}

Mp3Builder& Mp3Builder::vbr(const QList<int>& kbpsCycle) {
    kbpsCycle_ = kbpsCycle;
    header_ = Header::Xing;
    return *this;
}

Mp3Builder& Mp3Builder::vbri() {
    header_ = Header::Vbri;
    return *this;
}

Mp3Builder& Mp3Builder::headerFrameCount(int count) {
    headerFrameCount_ = count;
    return *this;
}

Mp3Builder& Mp3Builder::id3v1(const QByteArray& title, const QByteArray& artist,
                              const QByteArray& album, const QByteArray& year,
                              const QByteArray& comment, int track, int genre) {
    // "TAG" plus 30+30+30+4, a 30-byte comment and a genre byte make 128 bytes; with a track, the
    // comment takes 28 bytes, then a zero, then the track byte.
    QByteArray block = "TAG" + fixedField(title, 30) + fixedField(artist, 30) +
                       fixedField(album, 30) + fixedField(year, 4);
    if (track < 0) {
        block += fixedField(comment, 30);
    } else {
        block += fixedField(comment, 28) + '\0' + char(track);
    }
    block += char(genre);
    return rawId3v1(block);
}

Mp3Builder& Mp3Builder::rawId3v1(const QByteArray& block) {
    // Replaces any earlier block, so the last id3v1 or rawId3v1 call wins.
    trailer_ = block;
    return *this;
}

Mp3Builder& Mp3Builder::id3v2Frame(const QByteArray& id, const QByteArray& body, quint16 flags) {
    // Kept in call order; duplicate identifiers are allowed.
    id3v2Frames_.append({id, body, flags});
    return *this;
}

Mp3Builder& Mp3Builder::id3v2Version(int major) {
    id3v2Major_ = major;
    return *this;
}

Mp3Builder& Mp3Builder::id3v2Padding(int bytes) {
    return id3v2Padding(QByteArray(bytes, '\0'));
}

Mp3Builder& Mp3Builder::id3v2Padding(const QByteArray& bytes) {
    id3v2Padding_ = bytes;
    return *this;
}

Mp3Builder& Mp3Builder::id3v2Flags(quint8 flags) {
    id3v2Flags_ = flags;
    return *this;
}

Mp3Builder& Mp3Builder::id3v2PlainSizes() {
    id3v2PlainSizes_ = true;
    return *this;
}

Mp3Builder& Mp3Builder::id3v2BareFlags(quint8 flags) {
    id3v2BareFlags_ = flags;
    return *this;
}

// A zero goes after each FF followed by a byte of E0 or more, by a zero, or by nothing: FF E0
// becomes FF 00 E0, while FF 41 stays.
QByteArray Mp3Builder::unsynchronised(const QByteArray& bytes) {
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out += bytes.at(i);
        const bool beforeSync =
            i + 1 == bytes.size() || quint8(bytes.at(i + 1)) >= 0xe0 || bytes.at(i + 1) == 0;
        if (quint8(bytes.at(i)) == 0xff && beforeSync) {
            out += '\0';
        }
    }
    return out;
}

QByteArray Mp3Builder::textFrameBody(const QString& text, bool utf16) {
    return FrameBodies::text(text, utf16 ? FrameBodies::Utf16 : FrameBodies::Latin1);
}

double Mp3Builder::seconds() const {
    // 100 MPEG-1 frames at 44100 Hz give 100*1152/44100, about 2.61 s.
    return double(frames_) * samplesPerFrame() / sampleRate_;
}

QByteArray Mp3Builder::bytes() const {
    return id3v2Tag() + audio() + trailer_;
}

void Mp3Builder::writeTo(const QString& hostPath) const {
    QDir().mkpath(QFileInfo(hostPath).absolutePath());
    QFile file(hostPath);
    // Folders are made first; a failed open or write records a non-fatal failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes()) < 0) {
        ADD_FAILURE() << "cannot write " << hostPath.toStdString() << ": "
                      << file.errorString().toStdString();
    }
}

QByteArray Mp3Builder::frameHeader(int kbps, bool padded, bool withCrc) const {
    int rateIndex = 0;
    const int mpeg1Rates[] = {44100, 48000, 32000};
    const int mpeg2Rates[] = {22050, 24000, 16000};
    const int mpeg25Rates[] = {11025, 12000, 8000};
    int versionBits = 3;
    // Version bits are 11 for MPEG-1, 10 for MPEG-2 and 00 for MPEG-2.5, which uses the MPEG-2
    // bit-rate table; an unknown rate fails the test through indexOf.
    if (isMpeg1()) {
        rateIndex = indexOf(mpeg1Rates, sampleRate_);
    } else if (sampleRate_ >= 16000) {
        versionBits = 2;
        rateIndex = indexOf(mpeg2Rates, sampleRate_);
    } else {
        versionBits = 0;
        rateIndex = indexOf(mpeg25Rates, sampleRate_);
    }
    const int kbpsIndex = isMpeg1() ? indexOf(kMpeg1Kbps, kbps) : indexOf(kMpeg2Kbps, kbps);
    // Layer III; the protection bit is set when there is no checksum.
    const int byte1 = 0xe0 | versionBits << 3 | 0x02 | (withCrc ? 0 : 1);
    const int byte2 = kbpsIndex << 4 | rateIndex << 2 | (padded ? 0x02 : 0);
    // Joint stereo uses mid/side coding; every frame is marked original.
    const int modeExtension = mode_ == JointStereo ? 2 : 0;
    const int byte3 = mode_ << 6 | modeExtension << 4 | 0x04;
    QByteArray header(4, '\0');
    header[0] = char(0xff);
    header[1] = char(byte1);
    header[2] = char(byte2);
    header[3] = char(byte3);
    return header;
}

// One frame of silence. The exact frame length is rarely a whole number of bytes; like an
// encoder, a frame takes the padding byte whenever the fractions owed add up to one.
QByteArray Mp3Builder::frame(int kbps, int& paddingDebt) const {
    // 144000*128 = 18432000 is 417 frames' worth of 44100 with 42300 left over. Frame 1 owes 42300
    // and is 417 bytes; frame 2 owes 84600, so it is padded to 418 and 40500 stays owed.
    paddingDebt += sizeFactor() * kbps % sampleRate_;
    const bool padded = paddingDebt >= sampleRate_;
    if (padded) {
        paddingDebt -= sampleRate_;
    }
    // The size counts the 4-byte header; the rest is filled with zeros.
    const int size = sizeFactor() * kbps / sampleRate_ + (padded ? 1 : 0);
    QByteArray out = frameHeader(kbps, padded, crc_);
    out.append(size - out.size(), '\0');
    return out;
}

// The header frame carries no checksum, so its text sits right behind the side information,
// where readers look for it. VBRI headers sit 32 bytes in, whatever the mode.
QByteArray Mp3Builder::headerFrame(int audioBytes) const {
    // Uses the first rate of the cycle, never padded.
    const int kbps = kbpsCycle_.first();
    QByteArray out = frameHeader(kbps, false, false);
    out.append(sizeFactor() * kbps / sampleRate_ - out.size(), '\0');
    // The default of -1 means the count of frames written.
    const auto frameCount = quint32(headerFrameCount_ >= 0 ? headerFrameCount_ : frames_);
    // The byte count includes the header frame itself.
    const auto byteCount = quint32(audioBytes + out.size());
    if (header_ == Header::Vbri) {
        // version 1, no delay, quality, bytes, frames, an empty seek table of scale 1
        const QByteArray vbri = "VBRI" + QByteArray("\0\x01\0\0\0\x50", 6) +
                                bigEndian32(byteCount) + bigEndian32(frameCount) +
                                QByteArray("\0\0\0\x01\0\x02\0\0", 8);
        return out.replace(4 + 32, vbri.size(), vbri);
    }
    // Layer III side information is 17 or 32 bytes for MPEG-1 and 9 or 17 below it, mono first, so
    // the default Xing tag starts at 4+32 = 36.
    const int sideInfo = isMpeg1() ? (mode_ == Mono ? 17 : 32) : (mode_ == Mono ? 9 : 17);
    // flags: frame count and byte count present
    const QByteArray xing =
        "Xing" + bigEndian32(0x3) + bigEndian32(frameCount) + bigEndian32(byteCount);
    return out.replace(4 + sideInfo, xing.size(), xing);
}

QByteArray Mp3Builder::audio() const {
    QByteArray out;
    int paddingDebt = 0;
    for (int i = 0; i < frames_; ++i) {
        // The padding debt carries across frames of differing rates, so a cycle of {128, 192}
        // alternates rates while keeping the mean size exact.
        out += frame(kbpsCycle_.at(i % kbpsCycle_.size()), paddingDebt);
    }
    // The header frame is built after the audio so that it can count the audio bytes.
    return header_ == Header::None ? out : headerFrame(int(out.size())) + out;
}

QByteArray Mp3Builder::id3v2FrameBytes(const QByteArray& id, QByteArray body, quint16 flags) const {
    if (id3v2Major_ == 2) {
        // ID3v2.2: the size is the low three bytes of a 32-bit big-endian number, with no flags.
        return id + bigEndian32(quint32(body.size())).sliced(1) + body;
    }
    if (id3v2Major_ >= 4) {
        // The data-length indicator announces the body's size before unsynchronisation.
        const quint32 length = quint32(body.size());
        // In ID3v2.4 the tag-wide flag 0x80 unsynchronises each frame body.
        if ((flags & 0x0002) != 0 || (id3v2Flags_ & 0x80) != 0) {
            body = unsynchronised(body);
        }
        if ((flags & 0x0001) != 0) {
            body = syncSafe32(length) + body;
        }
        // Applied last, so the group byte comes first, then the data length, then the body.
        if ((flags & 0x0040) != 0) {
            body = '\x01' + body;
        }
    }
    const auto size = quint32(body.size());
    // ID3v2.3 sizes are always plain; ID3v2.4 ones are plain only after id3v2PlainSizes.
    const bool syncSafe = id3v2Major_ >= 4 && !id3v2PlainSizes_;
    return id + (syncSafe ? syncSafe32(size) : bigEndian32(size)) + char(flags >> 8) +
           char(flags & 0xff) + body;
}

// No flags and no padding announced; ID3v2.3 counts its size bytes out, ID3v2.4 in.
QByteArray Mp3Builder::extendedHeader() const {
    if (id3v2Major_ >= 4) {
        // ID3v2.4: size 6 counted in, one flag-byte count, no flags, 6 bytes in all. ID3v2.3: size
        // 6 counted out, two flag bytes and four bytes of padding size, 10 in all.
        return syncSafe32(6) + QByteArray("\x01\0", 2);
    }
    return bigEndian32(6) + QByteArray(6, '\0');
}

QByteArray Mp3Builder::id3v2Tag() const {
    // Padding alone still makes a tag with no frames.
    if (id3v2Frames_.isEmpty() && id3v2Padding_.isEmpty()) {
        return {};
    }
    QByteArray body = (id3v2Flags_ & 0x40) != 0 ? extendedHeader() : QByteArray();
    for (const Frame& frame : id3v2Frames_) {
        body += id3v2FrameBytes(frame.id, frame.body, frame.flags);
    }
    body += id3v2Padding_;
    if (id3v2Major_ < 4 && (id3v2Flags_ & 0x80) != 0) {
        // Before version 4 this covers the extended header and the padding too.
        body = unsynchronised(body);
    }
    QByteArray header("ID3", 3);
    header += char(id3v2Major_);
    header += '\0';  // revision
    // Bare flags reach only the header byte; nothing they announce is written.
    header += char(id3v2Flags_ | id3v2BareFlags_);
    // The size is the body after unsynchronisation, without the header or footer.
    header += syncSafe32(quint32(body.size()));
    const bool footer = id3v2Major_ >= 4 && (id3v2Flags_ & 0x10) != 0;
    // The footer repeats the header after "3DI": version, revision, flags and size.
    return header + body + (footer ? "3DI" + header.sliced(3) : QByteArray());
}
