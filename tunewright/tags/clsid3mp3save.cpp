#include <id3/tag.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/files/winfiles.h"
#include "platform/machine/drivemap.h"
#include "tunewright/tags/clsid3mp3.h"
#include "tunewright/tags/filefront.h"
#include "tunewright/tags/libraryframeid.h"
#include "tunewright/tags/librarytag.h"
#include "tunewright/tags/memorytag.h"
#include "tunewright/tags/storedtag.h"

namespace {

// The tag the library wrote, checked by a walk of our own, whose frames all stand as written.
bool checked(const StoredTag& written, const LibraryTag& check, size_t frames) {
    return written.state() == StoredTag::State::Tag && written.header().major() == 3 &&
           check.walkedWhole() && !check.strayPadding() && check.framesLost().isEmpty() &&
           size_t(check.frameCount()) == frames;
}

// The tag in the old tag's place when it fits there (so the audio need not move), else with
// room to grow by a little in place next time: padded where it lies.
QByteArray fitted(QByteArray tag, qint64 oldLength) {
    constexpr qint64 kPaddingStep = 1024;
    const qint64 length =
        tag.size() <= oldLength ? oldLength : (tag.size() / kPaddingStep + 1) * kPaddingStep;
    tag.append(length - tag.size(), '\0');
    return tag.replace(6, 4, Id3v2Header::syncSafeBytes(quint32(length - Id3v2Header::Size)));
}

}  // namespace

bool clsID3MP3::SaveFrames() {
    V1GenreTreat();
    StripQuotes();
    refusal_.clear();
    const platform::KeepDrivesOpen drives;
    LibraryTag saved{StoredTag()};
    const std::optional<StoredTag> written = filename_.isEmpty() ? std::nullopt : writeTag(saved);
    if (!written) {
        V1GenreStrip();
        return false;
    }
    // Frames were removed and added: only a fresh load pairs records with frames again, and the
    // file holds the very tag just written.
    loadFrames(*written, std::move(saved));
    return true;
}

std::optional<StoredTag> clsID3MP3::writeTag(LibraryTag& saved) {
    // The save changes the parse it starts from: whatever happens, it is not the loaded one.
    std::optional<LoadedTag> loaded = std::exchange(loaded_, std::nullopt);
    std::optional<FileFront> file = FileFront::open(filename_, FileFront::Use::Write);
    if (!file) {
        return std::nullopt;
    }
    const StoredTag stored = StoredTag::read(*file);
    if (loaded && !loaded->heldBy(stored)) {
        loaded.reset();
    }
    std::unique_ptr<ID3_Tag> tag;
    {
        const LibraryTag form = loaded ? loaded->form() : LibraryTag(stored);
        const QString unreadable = QStringLiteral("it could not be read whole");
        if (!form.walkedWhole()) {
            refusal_ = unreadable;
            return std::nullopt;
        }
        if (!form.framesLost().isEmpty()) {
            refusal_ = QStringLiteral("writing it would lose the frames ") +
                       form.framesLost().join(QStringLiteral(", "));
            return std::nullopt;
        }
        tag = loaded ? loaded->takeParsed() : ParsedTag(form.bytes());
        if (int(tag->NumFrames()) != form.frameCount()) {
            refusal_ = unreadable;
            return std::nullopt;
        }
    }
    // The loaded bytes have done their work: fewer copies of the tag live while it is written.
    loaded.reset();
    if (!writeFrames(*tag)) {
        return std::nullopt;
    }
    // A tag left without frames is no tag: the file loses it, as the user asked.
    const size_t frames = tag->NumFrames();
    std::optional<QByteArray> front = QByteArray();
    if (frames > 0) {
        std::optional<QByteArray> rendered = RenderedTag(*tag, stored.length());
        // Rendered, the library's frames are done with before the check lays them out again.
        tag.reset();
        StoredTag written =
            rendered ? StoredTag::fromBytes(*rendered, rendered->size()) : StoredTag();
        saved = LibraryTag(written);
        const bool whole = checked(written, saved, frames);
        written = StoredTag();
        front = whole ? std::optional(fitted(std::move(*rendered), stored.length())) : std::nullopt;
    }
    if (!front) {
        return std::nullopt;
    }
    if (platform::files::readOnly(file->status())) {
        platform::files::setAttributes(file->handle(), 0, platform::files::ReadOnly);
    }
    if (!file->replace(stored.bytes(), *front)) {
        return std::nullopt;
    }
    return StoredTag::fromBytes(*front, front->size());
}

// Records pair with the file's frames by position, so nothing is written unless the file
// still holds the frames of the last load.
bool clsID3MP3::writeFrames(ID3_Tag& tag) {
    const qsizetype loaded = std::count_if(colFrames_.cbegin(), colFrames_.cend(),
                                           [](const clsID3Frame& record) { return !record.bNew; });
    if (qsizetype(tag.NumFrames()) != loaded) {
        return false;
    }
    std::vector<ID3_Frame*> paired;
    const std::unique_ptr<ID3_Tag::Iterator> frames(tag.CreateIterator());
    for (qsizetype i = 0; i < loaded; ++i) {
        ID3_Frame* frame = frames->GetNext();
        if (!frame || TableKind(frame->GetID()) != colFrames_.at(i).eType) {
            return false;
        }
        paired.push_back(frame);
    }
    std::vector<ID3_Frame*> removed;
    for (qsizetype i = 0; i < loaded; ++i) {
        const clsID3Frame& record = colFrames_.at(i);
        if (record.bDeleted || record.bDupe) {
            removed.push_back(paired[size_t(i)]);
        } else if (record.bChanged && !writeValue(*paired[size_t(i)], record)) {
            return false;
        }
    }
    for (ID3_Frame* frame : removed) {
        delete tag.RemoveFrame(frame);
    }
    for (const clsID3Frame& record : std::as_const(colFrames_)) {
        // A frame the user emptied again before it ever reached the file stays out of it.
        const std::optional<ID3_FrameID> id = LibraryFrameID(record.eType);
        if (!record.bNew || record.bDeleted || !id) {
            continue;
        }
        auto frame = std::make_unique<ID3_Frame>(*id);
        if (!record.sDescription.isEmpty()) {
            SetFrameField(*frame, ID3FN_DESCRIPTION, record.sDescription);
        }
        if (!record.vLanguage.isEmpty()) {
            SetFrameField(*frame, ID3FN_LANGUAGE, record.vLanguage);
        }
        if (!writeValue(*frame, record)) {
            return false;
        }
        tag.AttachFrame(frame.release());
    }
    return true;
}

bool clsID3MP3::writeValue(ID3_Frame& frame, const clsID3Frame& record) const {
    if (record.eType == FrameKind::APIC) {
        return PictureToFrame(frame, record.Picture);
    }
    SetFrameField(frame, ValueField(record.eType), record.vValue);
    return true;
}
