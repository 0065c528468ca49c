/*
 * Keeps a copy of the loaded stored tag beside its walk and parse, for a save to reuse.
 */
#include "tunewright/tags/loadedtag.h"

LoadedTag::LoadedTag(const StoredTag& stored, LibraryTag form, std::unique_ptr<ID3_Tag> parsed)
    : stored_(stored), form_(std::move(form)), parsed_(std::move(parsed)) {}

bool LoadedTag::heldBy(const StoredTag& stored) const {
    // False once takeParsed has run, or when either tag is not whole.
    return parsed_ && stored_.state() == StoredTag::State::Tag &&
           stored.state() == StoredTag::State::Tag && stored.bytes() == stored_.bytes();
}
