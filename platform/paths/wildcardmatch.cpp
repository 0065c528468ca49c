#include "platform/paths/wildcardmatch.h"

#include <QByteArrayAlgorithms>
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
        asciiTail_ = ascii ? tail.toLatin1() : QByteArray();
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
    return hostName.size() >= length && qstrnicmp(hostName.data() + hostName.size() - length,
                                                  asciiTail_.constData(), size_t(length)) == 0;
}

}  // namespace platform::files
