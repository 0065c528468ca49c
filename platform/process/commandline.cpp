/*
 * Expands %NAME% environment references and splits a command line into a program name and
 * arguments the Windows way: the name ends at a blank or its closing quote, and each argument
 * follows the backslash and quote rules of argument().
 */
#include "platform/process/commandline.h"

#include <QProcessEnvironment>

namespace platform::commandline {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// found tells a variable set to empty from one not set. The exact name is tried first, then every
// key without regard to case, the first match winning.
QString variable(const QProcessEnvironment& environment, const QString& name, bool* found) {
    *found = true;
    if (environment.contains(name)) {
        return environment.value(name);
    }
    for (const QString& key : environment.keys()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return environment.value(key);
        }
    }
    *found = false;
    return {};
}

// The program name: no escapes, as the system takes it.
QString programName(const QString& line, qsizetype* at) {
    qsizetype i = *at;
    QString name;
    // A quoted name with no closing quote takes the rest of the line.
    if (i < line.size() && line[i] == u'"') {
        const qsizetype close = line.indexOf(u'"', i + 1);
        const qsizetype end = close < 0 ? line.size() : close;
        name = line.mid(i + 1, end - i - 1);
        i = close < 0 ? end : close + 1;
    } else {
        while (i < line.size() && !isBlank(line[i])) {
            name += line[i++];
        }
    }
    *at = i;
    return name;
}

QString argument(const QString& line, qsizetype* at) {
    qsizetype i = *at;
    QString arg;
    bool quoted = false;
    while (i < line.size() && (quoted || !isBlank(line[i]))) {
        // Backslashes are counted as a run, as they only escape when a quote follows.
        qsizetype slashes = 0;
        while (i < line.size() && line[i] == u'\\') {
            ++slashes;
            ++i;
        }
        if (i < line.size() && line[i] == u'"') {
            // Before a quote, 2n backslashes give n and the quote toggles quoting, while 2n+1 give
            // n and a literal quote: three backslashes and a quote give a backslash and a quote.
            arg += QString(slashes / 2, u'\\');
            if (slashes % 2 == 1) {
                arg += u'"';
            } else if (quoted && i + 1 < line.size() && line[i + 1] == u'"') {
                arg += u'"';
                ++i;
            } else {
                quoted = !quoted;
            }
            ++i;
        } else if (slashes > 0) {
            // Backslashes not followed by a quote are kept as they are.
            arg += QString(slashes, u'\\');
        } else if (i < line.size()) {
            arg += line[i++];
        }
    }
    *at = i;
    return arg;
}

void skipBlanks(const QString& line, qsizetype* at) {
    while (*at < line.size() && isBlank(line[*at])) {
        ++*at;
    }
}

}  // namespace

QString expandEnvironment(const QString& text) {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'%', i);
        // An unmatched % leaves the rest of the text as it is.
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'%', open + 1);
        if (close < 0) {
            result += text.sliced(i);
            break;
        }
        result += text.sliced(i, open - i);
        const QString name = text.sliced(open + 1, close - open - 1);
        bool found = false;
        // An empty name ("%%") or an unknown one is kept as written: "%NOPE%" stays "%NOPE%".
        const QString value = name.isEmpty() ? QString() : variable(environment, name, &found);
        result += found ? value : text.sliced(open, close - open + 1);
        // Scanning resumes after the closing %, so % signs inside a value are never expanded.
        i = close + 1;
    }
    return result;
}

QStringList split(const QString& commandLine) {
    qsizetype at = 0;
    skipBlanks(commandLine, &at);
    // A blank or empty line gives an empty list rather than an empty program name.
    if (at >= commandLine.size()) {
        return {};
    }
    QStringList arguments{programName(commandLine, &at)};
    for (skipBlanks(commandLine, &at); at < commandLine.size(); skipBlanks(commandLine, &at)) {
        arguments << argument(commandLine, &at);
    }
    return arguments;
}

}  // namespace platform::commandline
