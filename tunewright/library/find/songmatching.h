#pragma once

#include <QList>
#include <QString>

#include "tunewright/library/find/findcriterion.h"

// The find's matching over the used part of Songs. A song matches a row when the row's text is
// not empty and occurs in the song's field, in any mix of capitals and small letters.

// Applies one row to the Matched flags: "Or" adds the row's matches to the songs found so far;
// any other joiner keeps, of the songs found so far, those that match. A field other than
// "FileName", "Title", "Artist", "Album" or "Genre" (compared exactly) changes no flag.
void FilterSongsByField(const QString& field, const QString& joiner, const QString& text);

// Clears every used song's flag, then applies the rows from top to bottom, skipping those
// without a field; nothing is applied when the first row has no field.
void MatchSongs(const QList<FindCriterion>& rows);
