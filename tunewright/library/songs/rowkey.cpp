/*
 * Builds a row key by writing a number in decimal directly before a path, and recovers the path by
 * finding the first ":\" and stepping back one character to the drive letter.
 */
#include "tunewright/library/songs/rowkey.h"

#include <QStringBuilder>

#include "tunewright/library/songs/decimaldigits.h"

QString RowKey(qint64 number, const QString& fullPath) {
    const DecimalDigits digits(number);
    return digits.view() % fullPath;
}

bool RowKeyGivesPath(QStringView fullPath) {
    // The number holds no ":", so the key's first ":\" is the path's.
    return fullPath.size() >= 3 && fullPath[1] == u':' && fullPath[2] == u'\\';
}

QString PathFromRowKey(const QString& key) {
    const qsizetype colon = key.indexOf(QLatin1String(":\\"));
    if (colon < 1) {
        return {};
    }
    return key.mid(colon - 1);
}

QString PathFromRowKey(const QString& key, const QString& fullPath) {
    const qsizetype colon = key.indexOf(QLatin1String(":\\"));
    if (colon < 1) {
        return {};
    }
    // A worked case: for key "12C:\a.mp3" and fullPath "C:\a.mp3", colon is 3, and 3 - 1 = 2 = 10
    // - 8, so the caller's own string comes back.
    return colon - 1 == key.size() - fullPath.size() ? fullPath : key.mid(colon - 1);
}
