/*
 * Gives the tag object its pictures: each picture lives decoded in a store record found by frame
 * kind and descriptor, and crosses to the library frame's raw data field on load and save. Setting
 * a null picture marks the found record deleted, a key with no record gets a new one, and any
 * other set replaces the record's picture, marking it changed only when the two pictures compare
 * unequal.
 */
#include <id3/field.h>
#include <id3/id3lib_frame.h>

#include "tunewright/tags/clsid3mp3.h"

namespace {

// The first record of the key that the save keeps: a duplicate's picture is about to go.
template <typename Records>
auto pictureRecord(Records& records, qint32 kind, const QString& descriptor) {
    // Duplicate records are skipped, so the getter and setter both act on the record that stays in
    // the file.
    return std::find_if(records.begin(), records.end(), [&](const clsID3Frame& record) {
        return record.eType == kind && record.sDescription == descriptor && !record.bDupe;
    });
}

}  // namespace

platform::Picture clsID3MP3::GetFramePicture(qint32 eFrameID, const QString& Descriptor) const {
    const auto record = pictureRecord(colFrames_, eFrameID, Descriptor);
    return record == colFrames_.end() ? platform::Picture() : record->Picture;
}

void clsID3MP3::SetFramePicture(qint32 eFrameID, const platform::Picture& vPic,
                                const QString& Descriptor) {
    const auto record = pictureRecord(colFrames_, eFrameID, Descriptor);
    // A null picture only removes: with no record to delete, nothing is added.
    if (vPic.isNull()) {
        if (record != colFrames_.end()) {
            record->Delete();
        }
        return;
    }
    if (record == colFrames_.end()) {
        AddFramePicture(eFrameID, vPic, Descriptor);
        return;
    }
    // The same bytes need no writing; a picture the user gives is written, not removed.
    record->bChanged = record->bChanged || !(record->Picture == vPic);
    record->Picture = vPic;
    record->bDeleted = false;
}

void clsID3MP3::AddFramePicture(qint32 eFrameID, const platform::Picture& vPic,
                                const QString& Descriptor) {
    AddNewRecord(eFrameID, Descriptor).Picture = vPic;
}

platform::Picture clsID3MP3::PictureFromFrame(const ID3_Frame& frame) const {
    const ID3_Field* data = frame.GetField(ID3FN_DATA);
    const auto* bytes = data ? reinterpret_cast<const char*>(data->GetRawBinary()) : nullptr;
    if (!bytes) {
        return {};
    }
    // The raw data carries no terminator, so the field's size bounds the copy.
    return platform::Picture::fromData(QByteArray(bytes, qsizetype(data->Size())));
}

bool clsID3MP3::PictureToFrame(ID3_Frame& frame, const platform::Picture& picture) const {
    ID3_Field* data = frame.GetField(ID3FN_DATA);
    // A false answer here makes the save write nothing.
    if (!data || picture.isNull()) {
        return false;
    }
    const QByteArray& bytes = picture.encoded();
    data->Set(reinterpret_cast<const uchar*>(bytes.constData()), size_t(bytes.size()));
    // The MIME type is set only when the frame has that field.
    if (ID3_Field* mimeType = frame.GetField(ID3FN_MIMETYPE)) {
        mimeType->Set(picture.mimeType().toLatin1().constData());
    }
    return true;
}
