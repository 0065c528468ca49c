/*
 * Writes the editor's columns into a file through the shared tag object, which WriteColumnsToFile
 * first reloads from the path. For ID3v2, the year and track boxes are checked by numberEdit
 * before any field is set; then every V2 value goes into the tag object and Update saves it. ID3v1
 * is written separately by WriteId3v1Fields from the V1 boxes. A tag whose check box is not ticked
 * is removed instead. Each step returns an empty string on success or one line saying what failed,
 * and the empty ones are dropped from the result.
 */
#include "tunewright/tageditor/tagwriteback.h"

#include "tunewright/id3v1/id3v1fields.h"
#include "tunewright/tageditor/genrechoice.h"
#include "tunewright/tageditor/removetag.h"
#include "tunewright/tags/currenttag.h"

namespace {

using Column = TagEditorColumns::Column;

// What an ID3v2 number box asks of its frame: nothing while it shows the frame's text, the
// frame's removal once emptied, else the numbers written in it ("7", or "7/12" for a track).
struct NumberEdit {
    // False when the box still shows the stored frame text, so the frame is left as it stands.
    bool changed = false;
    // Empty with changed set means the frame is removed; otherwise it holds one number, or two for
    // "track/total".
    QList<qint16> numbers;
};

// Nothing when the box holds anything but up to maxParts whole numbers from 0 to 32767 with
// "/" between them.
std::optional<NumberEdit> numberEdit(const QString& box, const QString& stored, int maxParts) {
    // Comparing with the stored text first means an unedited box never has to parse: a stored
    // track "3/10" shown unchanged is left alone.
    if (box == stored) {
        return NumberEdit{};
    }
    NumberEdit edit{true, {}};
    if (box.isEmpty()) {
        return edit;
    }
    // E.g. "7/12" with maxParts 2 gives {7, 12}; with maxParts 1 it gives nullopt. "7/" fails
    // because its empty second part does not parse, and "40000" fails because it overflows qint16.
    const QStringList parts = box.split(u'/');
    if (parts.size() > maxParts) {
        return std::nullopt;
    }
    for (const QString& part : parts) {
        bool ok = false;
        const qint16 number = part.toShort(&ok);
        // toShort accepts "-3", so negative numbers are refused here.
        if (!ok || number < 0) {
            return std::nullopt;
        }
        edit.numbers.append(number);
    }
    return edit;
}

void applyYear(clsID3MP3& tag, const NumberEdit& year) {
    if (!year.changed) {
        return;
    }
    // An emptied box passes an empty value, which removes the year frame instead of writing one.
    if (year.numbers.isEmpty()) {
        tag.SetFrameValue(FrameKind::TYER, QString());
    } else {
        tag.setYear(year.numbers.first());
    }
}

void applyTrack(clsID3MP3& tag, const NumberEdit& track) {
    if (!track.changed) {
        return;
    }
    if (track.numbers.isEmpty()) {
        tag.SetFrameValue(FrameKind::TRCK, QString());
        return;
    }
    // "7" sets only the track; setTotalTracks is called only when a second number was written, as
    // in "7/12".
    tag.setTrack(track.numbers.first());
    if (track.numbers.size() > 1) {
        tag.setTotalTracks(track.numbers.last());
    }
}

// Both number boxes are checked before any setter runs, so a bad year or track returns before the
// tag object is edited or saved.
QString writeId3v2(const TagEditorColumns& columns, clsID3MP3& tag) {
    const auto stored = [&tag](qint32 kind) { return tag.GetFrameValue(kind).toString(); };
    const std::optional<NumberEdit> year =
        numberEdit(columns.Text4.at(Column::V2)->text(), stored(FrameKind::TYER), 1);
    if (!year) {
        return QStringLiteral("ID3v2 Tag not written: the year is no whole number");
    }
    const std::optional<NumberEdit> track =
        numberEdit(columns.Text6.at(Column::V2)->text(), stored(FrameKind::TRCK), 2);
    if (!track) {
        return QStringLiteral("ID3v2 Tag not written: the track is no whole number");
    }
    tag.setTitle(columns.Text1.at(Column::V2)->text());
    tag.setArtist(columns.Text2.at(Column::V2)->text());
    tag.setAlbum(columns.Text3.at(Column::V2)->text());
    tag.setComments(columns.Text5.at(Column::V2)->toPlainText());
    tag.setGenre(columns.Text7->text());
    tag.setPicture(columns.Image1->picture());
    applyYear(tag, *year);
    applyTrack(tag, *track);
    if (tag.Update()) {
        return {};
    }
    // When Update fails, TagReadWhole tells a write that failed from a tag left alone because it
    // could not be read in full.
    return tag.TagReadWhole()
               ? QStringLiteral("ID3v2 Tag not written")
               : QStringLiteral("ID3v2 Tag left unchanged: it could not be read whole");
}

QString writeId3v1(const TagEditorColumns& columns, const QString& winPath) {
    const QString trackBox = columns.Text6.at(Column::V1)->text();
    // An empty track box counts as track 0. Any other text must parse as an int, so "12" gives 12,
    // while "x" gives TrackOutOfRange without calling WriteId3v1Fields.
    bool ok = trackBox.isEmpty();
    const int track = ok ? 0 : trackBox.toInt(&ok);
    // Only a listed genre choice is mapped to a byte; typed text or no choice passes nullopt.
    const std::optional<QString> genre = columns.chosenGenre();
    const Id3v1Write written =
        !ok ? Id3v1Write::TrackOutOfRange
            : WriteId3v1Fields(
                  winPath, columns.Text1.at(Column::V1)->text(),
                  columns.Text2.at(Column::V1)->text(), columns.Text3.at(Column::V1)->text(),
                  columns.Text4.at(Column::V1)->text(), columns.Text5.at(Column::V1)->toPlainText(),
                  track, genre ? GenreByteOfChoice(*genre) : std::nullopt);
    switch (written) {
        case Id3v1Write::Written:
            return {};
        case Id3v1Write::TrackOutOfRange:
            return QStringLiteral(
                "ID3v1 Tag not written: the track is no whole number from 0 to 255");
        case Id3v1Write::CannotWrite:
            // CannotWrite falls through to the general failure line after the switch.
            break;
    }
    return QStringLiteral("ID3v1 Tag not written");
}

// Removes the tag and returns an empty string on success, or a line naming the tag that stayed.
QString removeTag(const QString& winPath, ID3_TagType type) {
    if (RemoveTag(winPath, type)) {
        return {};
    }
    return type == ID3TT_ID3V2 ? QStringLiteral("ID3v2 Tag not removed")
                               : QStringLiteral("ID3v1 Tag not removed");
}

}  // namespace

QStringList WriteColumnsToFile(const TagEditorColumns& columns, const QString& winPath) {
    clsID3MP3& tag = CurrentTag();
    // Read afresh, so nothing left in the tag object from another file or from a write that
    // failed reaches this file.
    tag.setFilename(winPath);
    // The ID3v2 step runs before the ID3v1 step, as the header requires.
    const QString id3v2 =
        columns.Check5->isChecked() ? writeId3v2(columns, tag) : removeTag(winPath, ID3TT_ID3V2);
    const QString id3v1 = columns.Check4->isChecked() ? writeId3v1(columns, winPath)
                                                      : removeTag(winPath, ID3TT_ID3V1);
    QStringList failures = {id3v2, id3v1};
    // The successful steps left empty strings; dropping them leaves only the failures, so the list
    // is empty when both steps worked.
    failures.removeAll(QString());
    return failures;
}
