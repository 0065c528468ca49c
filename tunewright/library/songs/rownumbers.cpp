/*
 * Writes row numbers zero-padded to the mask's length, so that the texts of one list sort as their
 * numbers do. IsFormattedRowNumber tells whether a text has that form without building it. Only
 * the mask's length is read, never its characters.
 */
#include "tunewright/library/songs/rownumbers.h"

#include <algorithm>

#include "tunewright/library/songs/decimaldigits.h"
#include "tunewright/library/songs/songs.h"

QString NumberMask(qint64 count) {
    // For a count of 250 the mask is "0###", four characters long, so FormatRowNumber writes 7 as
    // "0007".
    return QLatin1Char('0') + QString(QString::number(count).size(), QLatin1Char('#'));
}

namespace {

qsizetype leadingZeros(QLatin1StringView digits, const QString& mask) {
    // A number with more digits than the mask has characters gets no zeros and is written in full.
    return std::max<qsizetype>(0, mask.size() - digits.size());
}

}  // namespace

QString FormatRowNumber(qint64 number, const QString& mask) {
    const DecimalDigits written(number);
    const QLatin1StringView digits = written.view();
    const qsizetype zeros = leadingZeros(digits, mask);
    QString text(zeros + digits.size(), QLatin1Char('0'));
    std::transform(digits.begin(), digits.end(), text.begin() + zeros,
                   [](char digit) { return QLatin1Char(digit); });
    return text;
}

bool IsFormattedRowNumber(QStringView text, qint64 number, const QString& mask) {
    const DecimalDigits written(number);
    const QLatin1StringView digits = written.view();
    const qsizetype zeros = leadingZeros(digits, mask);
    return text.size() == zeros + digits.size() && text.endsWith(digits) &&
           std::all_of(text.begin(), text.begin() + zeros, [](QChar c) { return c == u'0'; });
}

QString CountSongsMask() {
    return NumberMask(Songs.firstUnused());
}
