#pragma once

#include <id3/tag.h>

#include <QByteArray>
#include <memory>

#include "tunewright/tags/librarytag.h"
#include "tunewright/tags/storedtag.h"

// A song's tag as the last load found it, with its walk and the library's parse: a save of a
// song whose tag still stands byte for byte as loaded starts from these instead of making them
// again, which gives the very same frames.
class LoadedTag {
public:
    LoadedTag(const StoredTag& stored, LibraryTag form, std::unique_ptr<ID3_Tag> parsed);

    // Whether the song's tag is the one loaded: a whole tag with the same bytes.
    bool heldBy(const StoredTag& stored) const;
    const LibraryTag& form() const { return form_; }
    // The parse for a save to change; the loaded tag is spent then.
    std::unique_ptr<ID3_Tag> takeParsed() { return std::move(parsed_); }

private:
    StoredTag stored_;
    LibraryTag form_;
    std::unique_ptr<ID3_Tag> parsed_;
};
