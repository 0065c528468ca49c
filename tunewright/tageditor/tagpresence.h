#pragma once

#include <QString>

// Which tags the editor finds at the ends of a file by its own byte test: "ID3" at the start,
// "TAG" at the start of the last 128 bytes, case and all. A file of 128 bytes or less has no
// ID3v1 block, whatever its ID3v2 tag; one that cannot be read has neither.
struct TagPresence {
    bool id3v2 = false;
    bool id3v1 = false;
};

TagPresence DetectTags(const QString& winPath);
