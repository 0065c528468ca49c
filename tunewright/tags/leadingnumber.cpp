#include "tunewright/tags/leadingnumber.h"

#include <QByteArray>
#include <cmath>
#include <limits>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Appends the digits at the front of rest to out and drops them from rest.
int takeDigits(QByteArrayView& rest, QByteArray& out) {
    int count = 0;
    while (!rest.isEmpty() && isDigit(rest.front())) {
        out += rest.front();
        rest = rest.sliced(1);
        ++count;
    }
    return count;
}

void takeSign(QByteArrayView& rest, QByteArray& out) {
    if (!rest.isEmpty() && (rest.front() == '+' || rest.front() == '-')) {
        out += rest.front();
        rest = rest.sliced(1);
    }
}

}  // namespace

double LeadingValue(QStringView text) {
    QByteArray compact;
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n') {
            // Nothing outside ASCII continues a number.
            compact += c.unicode() < 0x80 ? char(c.unicode()) : '\x7f';
        }
    }
    QByteArrayView rest(compact);
    QByteArray number;
    takeSign(rest, number);
    // Integer and fraction digits are counted together: ".5" reads 0.5, "5." reads 5, and a lone
    // "." reads 0.
    int digits = takeDigits(rest, number);
    if (!rest.isEmpty() && rest.front() == '.') {
        number += '.';
        rest = rest.sliced(1);
        digits += takeDigits(rest, number);
    }
    // For example, "+", "-abc" and "" all give 0.
    if (digits == 0) {
        return 0;
    }
    // The exponent is kept only when digits follow it, so "3e+" reads 3 and "12E-2x" reads 0.12.
    if (rest.size() >= 2 && (rest.front() == 'e' || rest.front() == 'E')) {
        QByteArrayView exponent = rest.sliced(1);
        QByteArray power("e");
        takeSign(exponent, power);
        if (takeDigits(exponent, power) > 0) {
            number += power;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A number too large to read lies outside every range.
    return ok ? value : std::numeric_limits<double>::infinity();
}

std::optional<qint16> LeadingNumber(QStringView text) {
    // Under the default rounding mode halves go to the even number: "2.5" gives 2 and "3.5" gives
    // 4.
    const double rounded = std::nearbyint(LeadingValue(text));
    // An infinity from an unreadable value fails this test. "40000" gives nothing, while "-32768"
    // gives -32768.
    if (!(rounded >= std::numeric_limits<qint16>::min() &&
          rounded <= std::numeric_limits<qint16>::max())) {
        return std::nullopt;
    }
    return qint16(rounded);
}
