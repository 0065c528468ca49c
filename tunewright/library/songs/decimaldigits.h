#pragma once

#include <QLatin1StringView>
#include <charconv>

// A number's decimal digits ("-" first when below zero) held in place, as QString::number
// writes them, for texts built in one piece: thousands of rows each take a number.
class DecimalDigits {
public:
    explicit DecimalDigits(qint64 number)
        : size_(std::to_chars(digits_, digits_ + sizeof digits_, number).ptr - digits_) {}

    QLatin1StringView view() const { return QLatin1StringView(digits_, size_); }

private:
    char digits_[20];
    qsizetype size_;
};
