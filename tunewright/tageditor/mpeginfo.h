#pragma once

#include <QString>
#include <optional>

// What the information window shows of a song. The facts of a file that holds no MPEG audio
// (or cannot be read) are empty texts; a size that cannot be read is none.
struct MpegInfo {
    // The window reads "4 Mins :5 Secs" and "128000"; a play-list click fills it with "4:5"
    // and "128000bps".
    enum class Style { Window, PlayListRow };

    QString length;
    std::optional<QString> size;
    QString bitRate;
    QString channels;
    QString type;
    QString checksum;
};

MpegInfo ReadMpegInfo(const QString& winPath, MpegInfo::Style style);
