#include "tunewright/tags/clsid3mp3.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "tunewright/tags/ts.h"

namespace {

// Empty text or nothing; a number is never empty.
bool isEmptyValue(const QVariant& value) {
    return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

bool hasKey(const clsID3Frame& record, qint32 kind, const QString& descriptor) {
    return record.eType == kind && record.sDescription == descriptor;
}

bool hasKey(const clsID3Frame& record, qint32 kind, const QString& descriptor,
            const QString& language) {
    return hasKey(record, kind, descriptor) && record.vLanguage == language;
}

}  // namespace

void clsID3MP3::setFilename(const QString& NewName) {
    colFrames_.clear();
    filename_.clear();
    if (ts::FileExists(NewName)) {
        filename_ = NewName;
        LoadFrames();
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

// Frames of one kind and descriptor in two languages are two records: a value addresses the
// language of the first.
void clsID3MP3::setValue(qint32 kind, const QVariant& value, const QString& descriptor,
                         Revive revive) {
    const auto first =
        std::find_if(colFrames_.cbegin(), colFrames_.cend(),
                     [&](const clsID3Frame& r) { return hasKey(r, kind, descriptor); });
    const QString language = first == colFrames_.cend() ? QString() : first->vLanguage;
    const bool empty = isEmptyValue(value);
    bool found = false;
    for (clsID3Frame& record : colFrames_) {
        if (!hasKey(record, kind, descriptor, language)) {
            continue;
        }
        found = true;
        if (empty) {
            record.Delete();
            continue;
        }
        record.bChanged = record.bChanged || record.vValue != value;
        record.vValue = value;
        if (revive == Revive::Yes) {
            record.bDeleted = false;
        }
    }
    if (!found && !empty) {
        AddFrameValue(kind, value, descriptor);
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

// Of the records that share a key (kind, descriptor and language), the last keeps the longest
// value (the earliest of equally long ones) and the others are duplicates the save removes.
// Frames the library does not know all share kind 0 without being alike, so they stay as they
// are.
void clsID3MP3::mergeDuplicates() {
    std::map<std::tuple<qint32, QString, QString>, QList<qsizetype>> groups;
    for (qsizetype i = 0; i < colFrames_.size(); ++i) {
        const clsID3Frame& record = colFrames_.at(i);
        if (record.eType != FrameKind::None) {
            groups[{record.eType, record.sDescription, record.vLanguage}].append(i);
        }
    }
    for (const auto& [key, group] : groups) {
        if (group.size() < 2) {
            continue;
        }
        QVariant longest = colFrames_.at(group.first()).vValue;
        for (qsizetype i : group) {
            if (colFrames_.at(i).vValue.toString().size() > longest.toString().size()) {
                longest = colFrames_.at(i).vValue;
            }
        }
        for (qsizetype i : group) {
            clsID3Frame& record = colFrames_[i];
            if (i == group.last()) {
                record.bChanged = record.vValue != longest;
            } else {
                record.bDupe = true;
            }
            record.vValue = longest;
        }
    }
}
