#pragma once

#include <id3/tag.h>

#include <QByteArray>
#include <memory>
#include <optional>

// The library reads and writes ID3v2 tags in memory here, never through a file of its own:
// no scratch file is left anywhere, and no seek is made.

// The library's frames of an ID3v2 tag given as bytes.
std::unique_ptr<ID3_Tag> ParsedTag(const QByteArray& tag);

// The ID3v2.3 tag the library makes of its frames, without padding, in room for as many bytes
// as given; nothing when it made none.
std::optional<QByteArray> RenderedTag(ID3_Tag& tag, qsizetype room);
