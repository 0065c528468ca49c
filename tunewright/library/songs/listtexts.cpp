#include "tunewright/library/songs/listtexts.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "tunewright/library/songs/decimaldigits.h"

namespace {

// Rounds half to even, whatever rounding mode the process was left in.
double roundHalfEven(double value) {
    const int mode = std::fegetround();
    // The usual mode needs no switching there and back, which every row's size would pay for.
    if (mode == FE_TONEAREST) {
        return std::nearbyint(value);
    }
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

// The megabytes, then the unit.
QString sizeText(qint64 bytes, const QLocale& locale, QLatin1StringView unit) {
    const double hundredths = roundHalfEven(static_cast<double>(bytes) / 1024.0 / 1024.0 * 100.0);
    const QString point = locale.decimalPoint();
    // Below 1000 no group separator shows: where the locale writes ASCII digits, the text is
    // written in one piece without its number formatter, which thousands of rows would wait for.
    if (hundredths < 100000 && locale.zeroDigit() == u"0") {
        const auto counted = static_cast<qint64>(hundredths);
        const DecimalDigits whole(counted / 100);
        const qint64 cents = counted % 100;
        const QLatin1StringView digits = whole.view();
        const qsizetype decimals = cents == 0 ? 0 : (cents % 10 == 0 ? 1 : 2);
        QString text(digits.size() + (decimals > 0 ? point.size() + decimals : 0) + unit.size(),
                     Qt::Uninitialized);
        QChar* out = std::copy(digits.begin(), digits.end(), text.data());
        if (decimals > 0) {
            out = std::copy(point.begin(), point.end(), out);
            *out++ = QLatin1Char(char('0' + cents / 10));
            if (decimals > 1) {
                *out++ = QLatin1Char(char('0' + cents % 10));
            }
        }
        std::copy(unit.begin(), unit.end(), out);
        return text;
    }
    QString text = locale.toString(hundredths / 100.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0')) && text.contains(point)) {
        text.chop(1);
    }
    if (text.endsWith(point)) {
        text.chop(point.size());
    }
    text += unit;
    return text;
}

}  // namespace

QString SizeText(qint64 bytes, const QLocale& locale) {
    return sizeText(bytes, locale, QLatin1StringView(" MB"));
}

QString SizeNumberText(qint64 bytes, const QLocale& locale) {
    return sizeText(bytes, locale, {});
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
