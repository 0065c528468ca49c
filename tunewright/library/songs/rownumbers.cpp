#include "tunewright/library/songs/rownumbers.h"

#include <algorithm>

#include "tunewright/library/songs/decimaldigits.h"
#include "tunewright/library/songs/songs.h"

QString NumberMask(qint64 count) {
    return QLatin1Char('0') + QString(QString::number(count).size(), QLatin1Char('#'));
}

QString FormatRowNumber(qint64 number, const QString& mask) {
    const DecimalDigits written(number);
    const QLatin1StringView digits = written.view();
    const qsizetype zeros = std::max<qsizetype>(0, mask.size() - digits.size());
    QString text(zeros + digits.size(), QLatin1Char('0'));
    std::transform(digits.begin(), digits.end(), text.begin() + zeros,
                   [](char digit) { return QLatin1Char(digit); });
    return text;
}

QString CountSongsMask() {
    return NumberMask(Songs.firstUnused());
}
