#pragma once

#include <QStringView>
#include <optional>

// The number a text starts with, blanks, tabs and line feeds anywhere ignored: an optional
// sign, digits, an optional decimal point and exponent. 0 when the text starts otherwise.
double LeadingValue(QStringView text);

// The leading number rounded to the nearest whole number, halves to the even one; nothing
// when that lies outside the 16-bit range.
std::optional<qint16> LeadingNumber(QStringView text);
