#pragma once

#include <QString>
#include <QStringList>

namespace platform::commandline {

// %NAME% references replaced by the environment's values (names compare without regard to
// case, an exact match first); unknown names and a lone "%" stay as written.
QString expandEnvironment(const QString& text);

// A Windows command line as the program it starts sees it: the program name up to the next
// quote (when quoted) or blank; then arguments split at blanks outside quotes, where 2n
// backslashes before a quote give n and the quote toggles quoting, 2n+1 give n and a literal
// quote, and "" inside quotes is one quote. Other backslashes are kept.
QStringList split(const QString& commandLine);

}  // namespace platform::commandline
