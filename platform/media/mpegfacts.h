#pragma once

#include <optional>
#include "platform/files/readonlyfile.h"

namespace platform {

// What the playback control told of a stream; read from the first frame and the Xing or VBRI
// header, never by decoding the file.
struct MpegFacts {
    double lengthSeconds = 0;
    int bitRate = 0;     // bits per second: the first frame's, or a variable stream's average
    int sampleRate = 0;  // Hz
    int channels = 0;    // 1 or 2
    int version = 0;     // 1 (MPEG-1), 2 (MPEG-2), 25 (MPEG-2.5)
    int layer = 0;       // 1 to 3
    int mode = 0;        // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
    bool crc = false;    // frames carry a checksum
};

// The facts of a file open for reading; nothing when it holds no MPEG audio frame. The file's
// position is left where it was.
std::optional<MpegFacts> readMpegFacts(const ReadOnlyFile& file);
// The play length alone, in seconds, as readMpegFacts gives it: the file's end is looked at only
// when no header counts the frames.
std::optional<double> readPlayLength(const ReadOnlyFile& file);

}  // namespace platform
