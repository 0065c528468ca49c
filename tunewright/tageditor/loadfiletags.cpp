#include "tunewright/tageditor/loadfiletags.h"

#include "tunewright/id3v1/genrelist.h"
#include "tunewright/id3v1/id3v1fields.h"
#include "tunewright/tageditor/tagpresence.h"
#include "tunewright/tags/currenttag.h"

namespace {

using Column = TagEditorColumns::Column;

void showId3v2(TagEditorColumns& columns, const clsID3MP3& tag) {
    const auto frameText = [&tag](qint32 kind) { return tag.GetFrameValue(kind).toString(); };
    columns.Check5->setChecked(true);
    columns.Text1.at(Column::V2)->setText(tag.Title());
    columns.Text2.at(Column::V2)->setText(frameText(FrameKind::TPE1));
    columns.Text3.at(Column::V2)->setText(tag.Album());
    columns.Text4.at(Column::V2)->setText(frameText(FrameKind::TYER));
    columns.Text5.at(Column::V2)->setPlainText(frameText(FrameKind::COMM));
    columns.Text6.at(Column::V2)->setText(frameText(FrameKind::TRCK));
    columns.Text7->setText(frameText(FrameKind::TCON));
    columns.Image1->setPicture(tag.Picture());
}

void showId3v1(TagEditorColumns& columns, const Id3v1Fields& block) {
    columns.Check4->setChecked(true);
    columns.Text1.at(Column::V1)->setText(block.Title);
    columns.Text2.at(Column::V1)->setText(block.Artist);
    columns.Text3.at(Column::V1)->setText(block.Album);
    columns.Text4.at(Column::V1)->setText(block.Year);
    columns.Text5.at(Column::V1)->setPlainText(block.Comment);
    columns.Text6.at(Column::V1)->setText(QString::number(block.Track));
    columns.chooseGenre(V1GenreName(block.Genre).value_or(GenreNames().first()));
}

}  // namespace

void LoadFileTags(TagEditorColumns& columns, const QString& winPath) {
    const TagPresence found = DetectTags(winPath);
    clsID3MP3& tag = CurrentTag();
    tag.setFilename(winPath);
    columns.Image1->setPicture({});
    if (found.id3v2) {
        showId3v2(columns, tag);
    } else {
        columns.emptyColumn(Column::V2);
    }
    // The byte test and the block reader follow one rule, but the file may change between them.
    const std::optional<Id3v1Fields> block = found.id3v1 ? ReadId3v1Fields(winPath) : std::nullopt;
    if (block) {
        showId3v1(columns, *block);
    } else {
        columns.emptyColumn(Column::V1);
    }
}
