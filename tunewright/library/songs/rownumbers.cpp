#include "tunewright/library/songs/rownumbers.h"

#include "tunewright/library/songs/songs.h"

QString NumberMask(qint64 count) {
    return QLatin1Char('0') + QString(QString::number(count).size(), QLatin1Char('#'));
}

QString FormatRowNumber(qint64 number, const QString& mask) {
    return QString::number(number).rightJustified(mask.size(), QLatin1Char('0'));
}

QString CountSongsMask() {
    return NumberMask(Songs.firstUnused());
}
