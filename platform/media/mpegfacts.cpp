#include "platform/media/mpegfacts.h"

#include <mpg123.h>
#include <unistd.h>

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace platform {

namespace {

// The library reads a few bytes at a time, and up to 64 KB of them, byte by byte, looking for
// a frame in a file that has none. It reads through here, from one block read at a time.
struct BlockReader {
    int fd = -1;
    off_t size = 0;
    off_t position = 0;
    off_t blockStart = 0;
    off_t blockSize = 0;
    char block[8192];
};

ssize_t readBlocks(void* source, void* out, size_t count) {
    auto* reader = static_cast<BlockReader*>(source);
    auto* to = static_cast<char*>(out);
    size_t done = 0;
    while (done < count) {
        const off_t inBlock = reader->position - reader->blockStart;
        if (inBlock < 0 || inBlock >= reader->blockSize) {
            const ssize_t got =
                pread(reader->fd, reader->block, sizeof reader->block, reader->position);
            if (got <= 0) {
                return done > 0 || got == 0 ? ssize_t(done) : -1;
            }
            reader->blockStart = reader->position;
            reader->blockSize = got;
            continue;
        }
        const size_t part = std::min(count - done, size_t(reader->blockSize - inBlock));
        std::memcpy(to + done, reader->block + inBlock, part);
        done += part;
        reader->position += off_t(part);
    }
    return ssize_t(done);
}

off_t seekBlocks(void* source, off_t offset, int whence) {
    auto* reader = static_cast<BlockReader*>(source);
    const off_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? reader->position
                                            : reader->size;
    if (base + offset < 0) {
        return -1;
    }
    reader->position = base + offset;
    return reader->position;
}

using HandlePtr = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

// Making a handle costs twice as much as reading a file's facts, so each thread keeps one.
mpg123_handle* threadHandle() {
    thread_local HandlePtr handle = [] {
        HandlePtr made(mpg123_new(nullptr, nullptr), &mpg123_delete);
        long flags = 0;
        double unused = 0;
        if (!made || mpg123_getparam(made.get(), MPG123_FLAGS, &flags, &unused) != MPG123_OK) {
            return HandlePtr(nullptr, &mpg123_delete);
        }
        // The length is the frames' play time: no encoder delay or padding is cut off. We look
        // at the file's end ourselves, as the library's estimate from the file size would count
        // an ID3v2 tag as audio.
        flags = (flags | MPG123_QUIET | MPG123_SKIP_ID3V2 | MPG123_NO_PEEK_END |
                 MPG123_FORCE_SEEKABLE) &
                ~MPG123_GAPLESS;
        if (mpg123_param(made.get(), MPG123_FLAGS, flags, 0) != MPG123_OK ||
            mpg123_replace_reader_handle(made.get(), readBlocks, seekBlocks, nullptr) !=
                MPG123_OK) {
            made.reset();
        }
        return made;
    }();
    return handle.get();
}

bool endsWithId3v1(int fd, off_t fileSize) {
    char mark[3];
    return fileSize >= 128 && pread(fd, mark, 3, fileSize - 128) == 3 &&
           std::memcmp(mark, "TAG", 3) == 0;
}

// The frame count of a VBRI header, which the library takes for an audio frame; 0 without one.
long vbriFrameCount(mpg123_handle* handle) {
    unsigned long header = 0;
    unsigned char* body = nullptr;
    size_t bodySize = 0;
    const size_t at = 32;  // after the 32 bytes that follow the frame header
    if (mpg123_framedata(handle, &header, &body, &bodySize) != MPG123_OK || body == nullptr ||
        bodySize < at + 18 || std::memcmp(body + at, "VBRI", 4) != 0) {
        return 0;
    }
    return long(qFromBigEndian<quint32>(body + at + 14));
}

// What the first audio frame and a Xing or VBRI header tell, before the file's end is looked at.
struct Stream {
    MpegFacts facts;  // all but the length and bit rate
    int frameKbps = 0;
    bool variable = false;
    off_t audioStart = 0;
    double headerSeconds = -1;  // from a header's frame count; negative without one
};

std::optional<Stream> readStream(mpg123_handle* handle, BlockReader& reader) {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    mpg123_frameinfo2 info{};
    if (mpg123_open_handle(handle, &reader) != MPG123_OK ||
        mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK ||
        mpg123_info2(handle, &info) != MPG123_OK || rate <= 0) {
        return std::nullopt;
    }
    Stream stream;
    MpegFacts& facts = stream.facts;
    facts.sampleRate = int(rate);
    facts.channels = channels;
    facts.version = info.version == MPG123_1_0 ? 1 : info.version == MPG123_2_0 ? 2 : 25;
    facts.layer = info.layer;
    facts.mode = info.mode;
    facts.crc = (info.flags & MPG123_CRC) != 0;
    stream.frameKbps = info.bitrate;

    // The audio starts at the first audio frame (past a Xing header).
    stream.audioStart = mpg123_framepos(handle);
    const long vbriFrames = vbriFrameCount(handle);
    if (vbriFrames > 0) {
        stream.audioStart += info.framesize;
    }
    const off_t headerSamples = mpg123_length(handle);
    if (headerSamples >= 0) {
        stream.headerSeconds = double(headerSamples) / double(rate);
    } else if (vbriFrames > 0) {
        const int layer3Samples = facts.version == 1 ? 1152 : 576;
        stream.headerSeconds = double(vbriFrames) * layer3Samples / double(rate);
    }
    stream.variable = info.vbr != MPG123_CBR || vbriFrames > 0;
    return stream;
}

// The bits of audio, which run from the first audio frame to an ID3v1 block.
double audioBits(const Stream& stream, const BlockReader& reader) {
    const off_t audioEnd = reader.size - (endsWithId3v1(reader.fd, reader.size) ? 128 : 0);
    return 8.0 * double(std::max<off_t>(audioEnd - stream.audioStart, 0));
}

// A header counts the frames; without one every frame has the first one's bit rate, so the
// audio's size gives the time exactly (a free-format stream names no rate and gets no time).
double lengthSeconds(const Stream& stream, const BlockReader& reader) {
    if (stream.headerSeconds >= 0) {
        return stream.headerSeconds;
    }
    return stream.frameKbps > 0 ? audioBits(stream, reader) / (stream.frameKbps * 1000.0) : 0;
}

// Runs read on the stream of the file, on this thread's handle.
template <typename Result>
std::optional<Result> withStream(
    const ReadOnlyFile& file,
    const std::function<Result(const Stream&, const BlockReader&)>& read) {
    mpg123_handle* handle = threadHandle();
    BlockReader reader;
    reader.fd = file.handle();
    reader.size = file.size();
    if (handle == nullptr || reader.fd < 0) {
        return std::nullopt;
    }
    const std::optional<Stream> stream = readStream(handle, reader);
    mpg123_close(handle);
    if (!stream) {
        return std::nullopt;
    }
    return read(*stream, reader);
}

}  // namespace

std::optional<MpegFacts> readMpegFacts(const ReadOnlyFile& file) {
    return withStream<MpegFacts>(file, [](const Stream& stream, const BlockReader& reader) {
        MpegFacts facts = stream.facts;
        facts.lengthSeconds = lengthSeconds(stream, reader);
        // A variable stream reports its average rate, as a player's display of it does.
        facts.bitRate = stream.variable && facts.lengthSeconds > 0
                            ? int(std::lround(audioBits(stream, reader) / facts.lengthSeconds))
                            : stream.frameKbps * 1000;
        return facts;
    });
}

std::optional<double> readPlayLength(const ReadOnlyFile& file) {
    return withStream<double>(file, lengthSeconds);
}

}  // namespace platform
