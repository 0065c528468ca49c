#include "tunewright/library/songs/rowkey.h"

QString RowKey(qint64 number, const QString& fullPath) {
    return QString::number(number) + fullPath;
}

QString PathFromRowKey(const QString& key) {
    const qsizetype colon = key.indexOf(QLatin1String(":\\"));
    if (colon < 1) {
        return {};
    }
    return key.mid(colon - 1);
}
