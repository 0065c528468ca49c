// Reads arbitrary bytes as the ID3v2 tag at the front of a file: walks its frames, translates
// them into the ID3v2.3 form the library is given, checks that form by a second walk, and has
// the library parse it.
#include <id3/field.h>
#include <id3/tag.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "tunewright/tags/librarytag.h"
#include "tunewright/tags/memorytag.h"
#include "tunewright/tags/storedtag.h"

namespace {

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const StoredTag stored = StoredTag::fromBytes(file, file.size());
    check(stored.length() <= file.size());
    const LibraryTag form(stored);
    if (form.bytes().isEmpty()) {
        check(form.frameCount() == 0);
        return 0;
    }
    // What the library is given is a plain ID3v2.3 tag that walks whole into the same frames.
    const StoredTag given = StoredTag::fromBytes(form.bytes(), form.bytes().size());
    check(given.state() == StoredTag::State::Tag && given.header().major() == 3);
    check(given.length() == form.bytes().size());
    const LibraryTag again(given);
    check(again.walkedWhole() && !again.strayPadding() && again.framesLost().isEmpty());
    check(again.frameCount() == form.frameCount() && again.bytes() == form.bytes());

    const std::unique_ptr<ID3_Tag> tag = ParsedTag(form.bytes());
    const std::unique_ptr<ID3_Tag::Iterator> frames(tag->CreateIterator());
    while (const ID3_Frame* frame = frames->GetNext()) {
        for (int id = ID3FN_TEXTENC; id < ID3FN_LASTFIELDID; ++id) {
            if (const ID3_Field* field = frame->GetField(ID3_FieldID(id))) {
                (void)field->Size();
            }
        }
    }
    return 0;
}
