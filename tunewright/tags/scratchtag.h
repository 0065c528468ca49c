#pragma once

#include <id3/tag.h>

#include <QByteArray>
#include <QTemporaryFile>
#include <memory>
#include <optional>

// The library writes a tag only into a file. A temporary file that holds nothing but the tag
// gives it one, from which the tag it wrote is read back.
class ScratchTag {
public:
    // The tag linked, ID3v2 alone; nothing when no temporary file can be made.
    static std::unique_ptr<ScratchTag> create(const QByteArray& tag);

    ID3_Tag& tag() { return tag_; }
    // Has the library write the tag: the bytes it wrote, or nothing when it wrote none.
    std::optional<QByteArray> update();

private:
    std::unique_ptr<QTemporaryFile> file_;
    ID3_Tag tag_;
};

// The library's frames of an ID3v2 tag given as bytes.
std::unique_ptr<ID3_Tag> ParsedTag(const QByteArray& tag);
