#pragma once

#include <id3/globals.h>

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/picture/picture.h"
#include "tunewright/tags/clsid3frame.h"
#include "tunewright/tags/id3frameinfo.h"
#include "tunewright/tags/loadedtag.h"

class ID3_Frame;
class ID3_Tag;

// The tag object of one MP3 file: the frames of its ID3v2 tag held in memory as frame records,
// read and changed by frame kind and descriptor, and written back on request. It keeps no file
// open between calls. File names are drive-letter paths.
class clsID3MP3 {
public:
    // The records in store order: the frames of the last load, then those added since.
    const QList<clsID3Frame>& colFrames() const { return colFrames_; }

    QVariant GetFrameValue(qint32 eFrameID, const QString& Descriptor = {}) const;
    platform::Picture GetFramePicture(qint32 eFrameID, const QString& Descriptor = {}) const;
    void SetFramePicture(qint32 eFrameID, const platform::Picture& vPic,
                         const QString& Descriptor = {});
    void SetFrameValue(qint32 eFrameID, const QVariant& vValue, const QString& Descriptor = {});
    void Reset() { LoadFrames(); }
    void StripQuotes();
    // Writes the store to the file as an ID3v2.3 tag; true once the file holds it, or holds no
    // tag when no frame is left. The store is then reloaded from the file. A tag the save
    // could not write back whole is left byte for byte.
    bool Update() { return SaveFrames(); }
    // Why the last save left the file's tag as it was, when the tag itself was the reason
    // ("it could not be read whole"); empty after a save that wrote, or one the file refused.
    const QString& NotWrittenReason() const { return refusal_; }
    // ID3v2 answers for a tag header at the front of the file, whatever its frames.
    bool HasTagType(qint32 eTagTypes);
    // Removes each tag type whose bit is set (ID3_TagType bits), then reloads the store. An
    // ID3v2 tag goes by its length; the bytes after it stay as they were.
    void StripTags(qint32 eTagTypes);
    void ClearValues() { colFrames_.clear(); }
    bool SaveFrames();
    void LoadFrames();
    qint32 FramesSize() const { return tagSize_; }
    qint32 FrameCount() const { return frameCount_; }
    QString filename() const { return filename_; }
    // Takes the name and loads its frames when the file opens for reading; otherwise the object
    // is left without a file name, so nothing acts on the file named before.
    void setFilename(const QString& NewName);

    QString Title() const { return text(FrameKind::TIT2); }
    void setTitle(const QString& value) { SetFrameValue(FrameKind::TIT2, value); }
    QString Song() const { return Title(); }
    void setSong(const QString& value) { setTitle(value); }
    QString Artist() const { return text(FrameKind::TPE1); }
    void setArtist(const QString& value) { SetFrameValue(FrameKind::TPE1, value); }
    QString ArtistURL() const { return text(FrameKind::WOAR); }
    void setArtistURL(const QString& value) { SetFrameValue(FrameKind::WOAR, value); }
    QString UserURL() const { return text(FrameKind::WXXX); }
    void setUserURL(const QString& value) { SetFrameValue(FrameKind::WXXX, value); }
    QString Album() const { return text(FrameKind::TALB); }
    void setAlbum(const QString& value) { SetFrameValue(FrameKind::TALB, value); }
    // The numbers read nothing when they lie outside the 16-bit range.
    std::optional<qint16> Track() const;
    void setTrack(qint16 value);
    std::optional<qint16> TotalTracks() const;
    void setTotalTracks(qint16 value);
    std::optional<qint16> Year() const;
    void setYear(qint16 value);
    QString Comments() const { return text(FrameKind::COMM); }
    void setComments(const QString& value) { SetFrameValue(FrameKind::COMM, value); }
    QString UniqueKey() const { return text(FrameKind::UFID); }
    void setUniqueKey(const QString& value) { SetFrameValue(FrameKind::UFID, value); }
    // The genre text, a bracketed genre number alone read as its name.
    QString Genre() const;
    void setGenre(const QString& value) { SetFrameValue(FrameKind::TCON, value); }
    QString UserText() const { return text(FrameKind::TXXX); }
    void setUserText(const QString& value) { SetFrameValue(FrameKind::TXXX, value); }
    QString LyricsUnsynced() const { return text(FrameKind::USLT); }
    void setLyricsUnsynced(const QString& value) { SetFrameValue(FrameKind::USLT, value); }
    platform::Picture Picture() const { return GetFramePicture(FrameKind::APIC); }
    void setPicture(const platform::Picture& value) { SetFramePicture(FrameKind::APIC, value); }
    // True when a record's value differs from the file's.
    bool bChanged() const;
    QString Tempo() const { return text(FrameKind::COMM, kTempo); }
    void setTempo(const QString& value) { SetFrameValue(FrameKind::COMM, value, kTempo); }
    QString Mood() const { return text(FrameKind::COMM, kMood); }
    void setMood(const QString& value) { SetFrameValue(FrameKind::COMM, value, kMood); }
    QString Situation() const { return text(FrameKind::COMM, kSituation); }
    void setSituation(const QString& value) { SetFrameValue(FrameKind::COMM, value, kSituation); }
    QString Preference() const { return text(FrameKind::COMM, kPreference); }
    void setPreference(const QString& value) { SetFrameValue(FrameKind::COMM, value, kPreference); }

    // The genre with its genre number in front, as the file holds it.
    void V1GenreTreat();
    // The genre as its plain name.
    void V1GenreStrip();

private:
    static const QString kTempo;
    static const QString kMood;
    static const QString kSituation;
    static const QString kPreference;

    // Whether setting a value lifts a deleted mark: the user's values do, the clean-up's don't.
    enum class Revive { Yes, No };

    QString text(qint32 kind, const QString& descriptor = {}) const {
        return GetFrameValue(kind, descriptor).toString();
    }
    void setValue(qint32 kind, const QVariant& value, const QString& descriptor, Revive revive);
    void setGenreText(const QString& value) { setValue(FrameKind::TCON, value, {}, Revive::No); }
    void mergeDuplicates();

    void AddFrameValue(qint32 eFrameID, const QVariant& vValue, const QString& Descriptor);
    void AddFramePicture(qint32 eFrameID, const platform::Picture& vPic, const QString& Descriptor);
    // A new record at the end of the store, marked new and changed, for the caller to fill.
    clsID3Frame& AddNewRecord(qint32 eFrameID, const QString& Descriptor);
    // The library tag of the current file linked with the given tag types, ID3v2 left out,
    // opened for writing too when asked; nothing without a file name or types, or a file that
    // cannot be opened. Releasing it closes it.
    std::unique_ptr<ID3_Tag> OpenTag(flags_t tagTypes, bool writing = false);
    // The store made afresh from the frames of the tag at the front of the file, given in its
    // library form too.
    void loadFrames(const StoredTag& stored, LibraryTag form);
    // The tag at the front of the file once the save has written it; saved then holds its
    // library form.
    std::optional<StoredTag> writeTag(LibraryTag& saved);
    bool writeFrames(ID3_Tag& tag);
    bool writeValue(ID3_Frame& frame, const clsID3Frame& record) const;
    void SetFrameField(ID3_Frame& frame, ID3_FieldID field, const QVariant& value) const;
    platform::Picture PictureFromFrame(const ID3_Frame& frame) const;
    bool PictureToFrame(ID3_Frame& frame, const platform::Picture& picture) const;
    QVariant GetFieldValue(const ID3_Frame& frame, ID3_FieldID field) const;

    QList<clsID3Frame> colFrames_;
    QString filename_;
    qint32 frameCount_ = 0;
    qint32 tagSize_ = 0;
    QString refusal_;
    std::optional<LoadedTag> loaded_;
};
