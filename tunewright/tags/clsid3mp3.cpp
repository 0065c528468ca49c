#include "tunewright/tags/clsid3mp3.h"

#include <QHashFunctions>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/machine/drivemap.h"
#include "tunewright/tags/filefront.h"
#include "tunewright/tags/libraryframeid.h"
#include "tunewright/tags/storedtag.h"

namespace {

// Empty text or nothing; a number is never empty.
bool isEmptyValue(const QVariant& value) {
    return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

bool hasKey(const clsID3Frame& record, qint32 kind, const QString& descriptor) {
    return record.eType == kind && record.sDescription == descriptor;
}

// The fields by which the standard tells repeated frames of a kind apart.
bool sameKey(const clsID3Frame& a, const clsID3Frame& b) {
    return hasKey(a, b.eType, b.sDescription) && a.vLanguage == b.vLanguage && a.sOwner == b.sOwner;
}

// Records alike by key and value; a kind's values are all of one type, so their text tells
// them apart.
struct SameKeyAndValue {
    size_t operator()(const clsID3Frame* r) const {
        return qHashMulti(0, r->eType, r->sDescription, r->vLanguage, r->sOwner,
                          r->vValue.toString());
    }
    bool operator()(const clsID3Frame* a, const clsID3Frame* b) const {
        return sameKey(*a, *b) && a->vValue == b->vValue;
    }
};

}  // namespace

void clsID3MP3::setFilename(const QString& NewName) {
    colFrames_.clear();
    filename_.clear();
    loaded_.reset();
    const platform::KeepDrivesOpen drives;
    // One open tells whether the file opens for reading and gives the tag to load.
    if (const std::optional<FileFront> file = FileFront::open(NewName)) {
        filename_ = NewName;
        const StoredTag stored = StoredTag::read(*file);
        loadFrames(stored, LibraryTag(stored));
    }
}

QVariant clsID3MP3::GetFrameValue(qint32 eFrameID, const QString& Descriptor) const {
    for (const clsID3Frame& record : colFrames_) {
        if (hasKey(record, eFrameID, Descriptor)) {
            return record.vValue;
        }
    }
    return {};
}

void clsID3MP3::SetFrameValue(qint32 eFrameID, const QVariant& vValue, const QString& Descriptor) {
    setValue(eFrameID, vValue, Descriptor, Revive::Yes);
}

// Frames of one kind and descriptor in two languages (or of two owners) are two records: a
// value addresses the key of the first. Of the frames of that key, the value goes to those that
// hold the value shown; a copy that holds another is written back as it stood, while an empty
// value removes them all.
void clsID3MP3::setValue(qint32 kind, const QVariant& value, const QString& descriptor,
                         Revive revive) {
    const auto first =
        std::find_if(colFrames_.cbegin(), colFrames_.cend(),
                     [&](const clsID3Frame& r) { return hasKey(r, kind, descriptor); });
    const bool empty = isEmptyValue(value);
    if (first == colFrames_.cend()) {
        if (!empty) {
            AddFrameValue(kind, value, descriptor);
        }
        return;
    }
    const clsID3Frame shown = *first;
    for (clsID3Frame& record : colFrames_) {
        if (!sameKey(record, shown)) {
            continue;
        }
        if (empty) {
            record.Delete();
            continue;
        }
        if (record.vValue != shown.vValue) {
            continue;
        }
        record.bChanged = record.bChanged || record.vValue != value;
        record.vValue = value;
        if (revive == Revive::Yes) {
            record.bDeleted = false;
        }
    }
}

void clsID3MP3::AddFrameValue(qint32 eFrameID, const QVariant& vValue, const QString& Descriptor) {
    AddNewRecord(eFrameID, Descriptor).vValue = vValue;
}

clsID3Frame& clsID3MP3::AddNewRecord(qint32 eFrameID, const QString& Descriptor) {
    clsID3Frame record;
    record.eType = eFrameID;
    record.sDescription = Descriptor;
    record.lIndex = qint32(colFrames_.size()) + 1;
    record.bNew = true;
    record.bChanged = true;
    colFrames_.append(record);
    return colFrames_.last();
}

bool clsID3MP3::bChanged() const {
    return std::any_of(colFrames_.cbegin(), colFrames_.cend(),
                       [](const clsID3Frame& record) { return record.bChanged; });
}

// A frame the engine edits that stands again later with the same key and value adds nothing:
// the last copy stays and the earlier ones are duplicates the save removes. Copies that hold
// other values, and frames the engine does not edit (those the library does not know among
// them), stay as they stood.
void clsID3MP3::mergeDuplicates() {
    // From the last record back, each key and value with the records after that hold it; only
    // pictures are then compared, among those alone.
    std::unordered_map<const clsID3Frame*, std::vector<const clsID3Frame*>, SameKeyAndValue,
                       SameKeyAndValue>
        later;
    for (auto record = colFrames_.rbegin(); record != colFrames_.rend(); ++record) {
        record->bDupe = false;
        if (!HoldsValue(record->eType)) {
            continue;
        }
        std::vector<const clsID3Frame*>& alike = later[&*record];
        record->bDupe = std::any_of(alike.cbegin(), alike.cend(), [&](const clsID3Frame* other) {
            return other->Picture == record->Picture;
        });
        alike.push_back(&*record);
    }
}
