#include "tunewright/library/songs/listtexts.h"

#include <cfenv>
#include <cmath>

namespace {

// Rounds half to even, whatever rounding mode the process was left in.
double roundHalfEven(double value) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

struct MinutesSeconds {
    qint64 minutes;
    qint64 seconds;
};

MinutesSeconds splitSeconds(double seconds) {
    const auto whole = static_cast<qint64>(roundHalfEven(seconds));
    return {whole / 60, whole % 60};
}

}  // namespace

QString SizeText(qint64 bytes, const QLocale& locale) {
    const double megabytes =
        roundHalfEven(static_cast<double>(bytes) / 1024.0 / 1024.0 * 100.0) / 100.0;
    QString text = locale.toString(megabytes, 'f', 2);
    const QString point = locale.decimalPoint();
    while (text.endsWith(QLatin1Char('0')) && text.contains(point)) {
        text.chop(1);
    }
    if (text.endsWith(point)) {
        text.chop(point.size());
    }
    return text + QLatin1String(" MB");
}

QString PlayTimeText(double seconds) {
    const MinutesSeconds t = splitSeconds(seconds);
    return QStringLiteral("%1 : %2 ").arg(t.minutes).arg(t.seconds);
}

QString FileCountText(qsizetype rows) {
    return QString::number(rows) + QLatin1String(" Files");
}

QString TotalPlayTimeText(qsizetype rows, double seconds) {
    const MinutesSeconds t = splitSeconds(seconds);
    return QStringLiteral("Total: %1/Totol Time: %2 Mins: %3 Sec")
        .arg(FileCountText(rows))
        .arg(t.minutes)
        .arg(t.seconds);
}
