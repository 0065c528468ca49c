#pragma once

#include <QLocale>
#include <QString>

// The texts that the list rows and the status bar show.

// A file size in megabytes, two decimals at most (a tie goes to the even digit), without
// trailing zeros, in the locale's number format: "3.46 MB", "0.5 MB".
QString SizeText(qint64 bytes, const QLocale& locale);
// A play time: the length rounded to whole seconds, then "m : s " ("1 : 0 " for 59.7 s).
QString PlayTimeText(double seconds);
// The row count for status panel 4: "12 Files".
QString FileCountText(qsizetype rows);
// The timed list for status panel 4: "Total: 12 Files/Totol Time: 47 Mins: 5 Sec".
QString TotalPlayTimeText(qsizetype rows, double seconds);
