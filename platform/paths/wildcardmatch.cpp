#include "platform/paths/wildcardmatch.h"

#include <algorithm>

namespace platform::files {

WildcardMatch::WildcardMatch(const QString& pattern) {
    // On Windows "*.*" matches names without a dot as well.
    const QString wildcard = pattern == u"*.*" ? QStringLiteral("*") : pattern;
    const QString tail = wildcard.sliced(qMin<qsizetype>(1, wildcard.size()));
    const bool plainTail = std::none_of(tail.begin(), tail.end(), [](QChar c) {
        return c == u'*' || c == u'?' || c == u'[' || c == u']';
    });
    byTail_ = wildcard.startsWith(u'*') && plainTail;
    if (byTail_) {
        tail_ = tail;
        const bool ascii =
            std::all_of(tail.begin(), tail.end(), [](QChar c) { return c.unicode() < 0x80; });
        asciiTail_ = ascii ? tail.toLatin1().toLower() : QByteArray();
        return;
    }
    expression_ = QRegularExpression(QRegularExpression::wildcardToRegularExpression(wildcard),
                                     QRegularExpression::CaseInsensitiveOption);
}

bool WildcardMatch::matches(const QString& name) const {
    return byTail_ ? name.endsWith(tail_, Qt::CaseInsensitive) : expression_.match(name).hasMatch();
}

bool WildcardMatch::matchesPlain(QByteArrayView hostName) const {
    const qsizetype length = asciiTail_.size();
    // A tail that is not ASCII is matched as text.
    if (!byTail_ || length != tail_.size()) {
        return matches(QString::fromLatin1(hostName));
    }
    if (hostName.size() < length) {
        return false;
    }
    // Every name of a folder listed is matched here: ASCII letters are folded in place.
    const char* end = hostName.data() + hostName.size() - length;
    return std::equal(end, end + length, asciiTail_.constData(), [](char c, char lower) {
        return (c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c) == lower;
    });
}

}  // namespace platform::files
