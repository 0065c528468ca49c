#pragma once

#include <QString>

// Row numbers share one width within a list, so ordering rows by their text orders them by
// number: the mask for a count c is "0" followed by one "#" per decimal digit of c.
QString NumberMask(qint64 count);
// The number written with the mask: leading zeros up to the mask's length.
QString FormatRowNumber(qint64 number, const QString& mask);
// Whether the text is the number written with the mask, told without writing it.
bool IsFormattedRowNumber(QStringView text, qint64 number, const QString& mask);
// The mask for a list that may hold every used song: the count is the first unused record.
QString CountSongsMask();
