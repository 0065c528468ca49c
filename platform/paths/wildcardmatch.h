#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRegularExpression>
#include <QString>

namespace platform::files {

// A wildcard pattern ("*.mp3", "?.mp3", "*.*") as the list controls match names: without
// regard to case, "*.*" matching names without a dot too. The common "*" and a plain ending
// need no regular expression, which would cost more than the listing itself.
class WildcardMatch {
public:
    explicit WildcardMatch(const QString& pattern);

    bool matches(const QString& name) const;
    // The same for a host name that is its own Windows name (plainWindowsName).
    bool matchesPlain(QByteArrayView hostName) const;

private:
    QString tail_;          // the ending that "*" + tail asks for, when that is the pattern
    QByteArray asciiTail_;  // the same in bytes, lower case, when it is ASCII
    bool byTail_ = false;
    QRegularExpression expression_;
};

}  // namespace platform::files
