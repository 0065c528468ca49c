/*
 * Sets each used song's Matched flag from the find's rows. The records are walked from 1 up to the
 * first unused one or the table's capacity. MatchSongs clears the flags, then applies each row in
 * turn through FilterSongsByField, so later rows add to or narrow what the earlier rows left.
 */
#include "tunewright/library/find/songmatching.h"

#include "tunewright/library/songs/songs.h"

namespace {

// The value written for a match; readers treat any non-zero Matched as set.
constexpr qint16 True = -1;

using Field = QString SongRecord::*;

// The searchable fields by their name; the records hold no comment.
Field fieldNamed(const QString& name) {
    static const QList<QPair<QString, Field>> fields = {{"FileName", &SongRecord::FileName},
                                                        {"Title", &SongRecord::Title},
                                                        {"Artist", &SongRecord::Artist},
                                                        {"Album", &SongRecord::Album},
                                                        {"Genre", &SongRecord::Genre}};
    for (const auto& [fieldName, field] : fields) {
        if (fieldName == name) {
            return field;
        }
    }
    return nullptr;
}

}  // namespace

void FilterSongsByField(const QString& field, const QString& joiner, const QString& text) {
    const Field searched = fieldNamed(field);
    if (!searched) {
        return;
    }
    const bool adds = joiner == QLatin1String("Or");
    for (int n = 1; n <= SongTable::Capacity && Songs.record(n).isUsed(); ++n) {
        SongRecord& song = Songs.record(n);
        // An "And" row only narrows what the rows above found.
        if (song.Matched == 0 && !adds) {
            continue;
        }
        // An empty text matches nothing. An "And" row with no text therefore clears every flag,
        // while an "Or" row with no text changes none.
        const bool matches =
            !text.isEmpty() && (song.*searched).contains(text, Qt::CaseInsensitive);
        if (matches) {
            song.Matched = True;
        } else if (!adds) {
            song.Matched = 0;
        }
    }
}

void MatchSongs(const QList<FindCriterion>& rows) {
    for (int n = 1; n <= SongTable::Capacity && Songs.record(n).isUsed(); ++n) {
        Songs.record(n).Matched = 0;
    }
    // Without a field in row 0, every flag stays cleared, even when later rows name fields.
    if (rows.isEmpty() || rows.first().field.isEmpty()) {
        return;
    }
    for (const FindCriterion& row : rows) {
        if (!row.field.isEmpty()) {
            FilterSongsByField(row.field, row.joiner, row.text);
        }
    }
}
