/*
 * Reads and writes registry.reg as REGEDIT4 text while keeping every line it cannot take. Reader
 * splits the text into lines and skips one leading signature. It opens a key at each valid
 * "[HIVE\...]" header and sets each value line it can parse, joining hex lists that continue over
 * indented lines. Bad headers, comments and bad values are kept as raw bytes. They go to the
 * current key's entries, to the last key's orphans, or before any key to the preamble. Writing
 * puts out the signature, the preamble, then every key depth-first with its entries and orphans.
 */
#include "platform/registry/regtext.h"

#include <QString>
#include <QStringList>

namespace platform {

namespace {

using Key = RegTree::Key;

const QByteArray kSignature = "REGEDIT4";
// Hex lists are wrapped so that a line stays within this many bytes.
constexpr qsizetype kLineWidth = 80;

bool isHive(const QString& name) {
    static const QStringList hives = {
        QStringLiteral("HKEY_LOCAL_MACHINE"),  QStringLiteral("HKEY_CURRENT_USER"),
        QStringLiteral("HKEY_CLASSES_ROOT"),   QStringLiteral("HKEY_USERS"),
        QStringLiteral("HKEY_CURRENT_CONFIG"), QStringLiteral("HKEY_DYN_DATA")};
    // Hive names match in any case; a header under any other first name is kept raw.
    return hives.contains(name, Qt::CaseInsensitive);
}

// The text of UTF-8 bytes; nothing when they are not UTF-8, so such a line is kept as bytes.
std::optional<QString> utf8(QByteArrayView bytes) {
    QString text = QString::fromUtf8(bytes);
    // Invalid bytes decode to replacement characters, so the round trip differs and the line stays
    // as bytes.
    if (text.toUtf8() != bytes) {
        return std::nullopt;
    }
    return text;
}

std::optional<QStringList> parseHeader(QByteArrayView line) {
    if (!line.startsWith('[') || !line.endsWith(']')) {
        return std::nullopt;
    }
    const std::optional<QString> inner = utf8(line.sliced(1, line.size() - 2));
    // "[-KEY]" is the .reg form for deleting a key; it is not taken as a key and is kept as
    // written.
    if (!inner || inner->startsWith(u'-')) {
        return std::nullopt;
    }
    std::optional<QStringList> path = RegTree::splitPath(*inner);
    // The first name must be a hive and the whole path within RegTree's limits.
    if (!path || path->isEmpty() || !isHive(path->first()) || !RegTree::isWritableKeyPath(*path)) {
        return std::nullopt;
    }
    return path;
}

// Reads a quoted string from text[pos] (the opening quote) with its \\ and \" escapes; pos ends
// after the closing quote.
std::optional<QString> readQuoted(QStringView text, qsizetype& pos) {
    QString out;
    for (qsizetype i = pos + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            pos = i + 1;
            return out;
        }
        if (c == u'\\' && i + 1 < text.size() && (text[i + 1] == u'\\' || text[i + 1] == u'"')) {
            ++i;
        }
        out += text[i];
    }
    // No closing quote gives nothing.
    return std::nullopt;
}

std::optional<QByteArray> parseBytes(QStringView list) {
    QByteArray bytes;
    // "hex:" with nothing after is empty data.
    if (list.trimmed().isEmpty()) {
        return bytes;
    }
    const QList<QStringView> parts = list.split(u',');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i].trimmed();
        // One trailing comma is allowed; an empty part anywhere else fails, since toUInt of an
        // empty view fails.
        if (part.isEmpty() && i == parts.size() - 1 && i > 0) {
            break;  // a trailing comma
        }
        bool ok = false;
        // One or two hex digits per byte; "100" is refused.
        const uint byte = part.size() <= 2 ? part.toUInt(&ok, 16) : 0;
        if (!ok) {
            return std::nullopt;
        }
        bytes += char(byte);
    }
    return bytes;
}

std::optional<RegValue> parseData(QStringView data) {
    if (data.startsWith(u'"')) {
        qsizetype pos = 0;
        const std::optional<QString> text = readQuoted(data, pos);
        // Only whitespace may follow the closing quote.
        if (!text || !data.sliced(pos).trimmed().isEmpty()) {
            return std::nullopt;
        }
        return RegValue::fromText(*text);
    }
    if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
        const QStringView digits = data.sliced(6);
        bool ok = false;
        // Up to eight hex digits; toUInt takes a leading "+", which is refused below.
        const uint number = digits.size() <= 8 ? digits.toUInt(&ok, 16) : 0;
        return ok && !digits.startsWith(u'+') ? std::optional(RegValue::fromNumber(number))
                                              : std::nullopt;
    }
    if (!data.startsWith(u"hex", Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    quint32 type = RegValue::Binary;
    qsizetype colon = 3;
    // "hex(7):00" gives type 7; the first ")" closes the type, and "hex()" fails because close
    // must be past 4.
    if (data.sliced(3).startsWith(u'(')) {
        const qsizetype close = data.indexOf(u')');
        bool ok = false;
        const QStringView digits = close > 4 ? data.sliced(4, close - 4) : QStringView();
        type = digits.size() <= 8 ? digits.toUInt(&ok, 16) : 0;
        if (!ok || digits.startsWith(u'+')) {
            return std::nullopt;
        }
        colon = close + 1;
    }
    // The colon must follow "hex" or the ")" at once.
    if (colon >= data.size() || data[colon] != u':') {
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = parseBytes(data.sliced(colon + 1));
    if (!bytes) {
        return std::nullopt;
    }
    return RegValue{type, *bytes};
}

struct NameAndData {
    QString name;
    QString data;
};

// "Name"=data or @=data.
std::optional<NameAndData> splitValueLine(QByteArrayView line) {
    const std::optional<QString> text = utf8(line.trimmed());
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    QString name;
    // pos 1 steps past "@", which names the default value "".
    qsizetype pos = 1;
    if (text->startsWith(u'"')) {
        pos = 0;
        const std::optional<QString> quoted = readQuoted(*text, pos);
        if (!quoted) {
            return std::nullopt;
        }
        name = *quoted;
    } else if (!text->startsWith(u'@')) {
        return std::nullopt;
    }
    const QStringView rest = QStringView(*text).sliced(pos).trimmed();
    if (!rest.startsWith(u'=')) {
        return std::nullopt;
    }
    // Spaces around "=" are allowed; the data keeps its inner spaces.
    return NameAndData{name, rest.sliced(1).trimmed().toString()};
}

std::optional<RegTree::Entry> parseValue(QByteArrayView line) {
    const std::optional<NameAndData> parts = splitValueLine(line);
    const std::optional<RegValue> value = parts ? parseData(parts->data) : std::nullopt;
    // A value outside RegTree's limits is refused here, and its lines are kept raw.
    if (!value || !RegTree::isWritableValue(parts->name, *value)) {
        return std::nullopt;
    }
    // The empty verbatim part marks a parsed entry for writeEntry.
    return RegTree::Entry{parts->name, *value, {}};
}

bool isHexValue(QByteArrayView line) {
    const std::optional<NameAndData> parts = splitValueLine(line);
    // Only hex data can continue onto another line.
    return parts && parts->data.startsWith(u"hex", Qt::CaseInsensitive);
}

// A hex list goes on over the next line, which is indented; so a line that follows a broken
// list at the left margin (a value written later) is never taken into it.
bool continues(QByteArrayView line, QByteArrayView next) {
    const bool indented = next.startsWith(' ') || next.startsWith('\t');
    return line.trimmed().endsWith('\\') && indented && !next.trimmed().isEmpty() &&
           !next.trimmed().startsWith('[') && utf8(next);
}

class Reader {
public:
    RegTree read(QByteArrayView text) {
        QList<QByteArrayView> lines;
        // A final newline yields no extra empty line, since start then equals the size.
        for (qsizetype start = 0; start < text.size();) {
            qsizetype end = text.indexOf('\n', start);
            end = end < 0 ? text.size() : end;
            QByteArrayView line = text.sliced(start, end - start);
            // CRLF files read the same as LF files.
            while (line.endsWith('\r')) {
                line.chop(1);
            }
            lines.append(line);
            start = end + 1;
        }
        bool signatureSeen = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArrayView trimmed = lines[i].trimmed();
            if (trimmed.isEmpty()) {
                continue;
            }
            // Only the first non-blank line can be the signature; if it is anything else, that
            // line is read as content and the signature is no longer looked for.
            if (!signatureSeen && trimmed == kSignature) {
                signatureSeen = true;
                continue;
            }
            signatureSeen = true;
            if (trimmed.startsWith('[')) {
                header(lines[i]);
            } else if (trimmed.startsWith(';')) {
                // Comments are kept in place among the values.
                keep(lines[i].toByteArray());
            } else {
                const qsizetype first = i;
                if (isHexValue(lines[i])) {
                    // Gathers the continued lines of a hex list; every other value is one line.
                    while (i + 1 < lines.size() && continues(lines[i], lines[i + 1])) {
                        ++i;
                    }
                }
                value(joined(lines.sliced(first, i + 1 - first)),
                      lines.sliced(first, i + 1 - first));
            }
        }
        return std::move(tree_);
    }

private:
    // A value's lines as one, each continued line less its final backslash.
    static QByteArray joined(const QList<QByteArrayView>& lines) {
        if (lines.size() == 1) {
            return lines.first().toByteArray();
        }
        QByteArray out;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArrayView part = lines[i].trimmed();
            // Lines are trimmed before the backslash is dropped: "hex:01,02,\" and "  03" join as
            // "hex:01,02,03".
            out += i + 1 < lines.size() ? part.chopped(1) : part;
        }
        return out;
    }

    void header(QByteArrayView line) {
        const std::optional<QStringList> path = parseHeader(line.trimmed());
        if (path) {
            current_ = &tree_.findOrAdd(*path);
            lastKey_ = current_;
            return;
        }
        // After a bad header no key is current, so its lines go to the last good key's orphans,
        // not among that key's values.
        current_ = nullptr;
        keep(line.toByteArray());
    }

    // A value line, continuations joined; where it cannot be taken, its lines are kept.
    void value(const QByteArray& joined, const QList<QByteArrayView>& written) {
        // Without a current key a value line is not parsed, only kept.
        const std::optional<RegTree::Entry> entry = current_ ? parseValue(joined) : std::nullopt;
        if (entry) {
            current_->setValue(entry->name, entry->value);
            return;
        }
        QByteArray raw;
        for (QByteArrayView line : written) {
            // Kept lines are rejoined with "\n", continuations as written.
            raw += (raw.isEmpty() ? QByteArray() : QByteArray("\n")) + line.toByteArray();
        }
        keep(raw);
    }

    void keep(const QByteArray& line) {
        if (current_ != nullptr) {
            // Kept as an entry, the line stays in its place among the key's values.
            current_->entries.append({{}, {}, line});
        } else if (lastKey_ != nullptr) {
            // Orphans are written after all the entries of that key.
            lastKey_->orphans.append(line);
        } else {
            tree_.preamble.append(line);
        }
    }

    RegTree tree_;
    Key* current_ = nullptr;
    Key* lastKey_ = nullptr;
};

QByteArray quoted(const QString& text) {
    QString escaped = text;
    // Backslashes are escaped first, so the backslashes added for quotes are not doubled.
    escaped.replace(u'\\', u"\\\\"_qs).replace(u'"', u"\\\""_qs);
    return '"' + escaped.toUtf8() + '"';
}

// Text that fits between quotes: one final NUL, no other, no line break, UTF-8.
bool isPlainText(const RegValue& value) {
    if (value.type != RegValue::Text || !value.data.endsWith('\0')) {
        return false;
    }
    const QByteArray body = value.data.chopped(1);
    // Text that fails any check is written as a hex list of its type instead.
    return !body.contains('\0') && !body.contains('\n') && !body.contains('\r') && utf8(body);
}

// A kept line that ends in "\" is followed by a blank line, so that whatever comes next in the
// file is not read as its continuation.
void writeKept(QByteArray& out, const QByteArray& line) {
    out += line + '\n';
    if (line.trimmed().endsWith('\\')) {
        out += '\n';
    }
}

void writeEntry(QByteArray& out, const RegTree::Entry& e) {
    // A non-empty verbatim marks a line kept as read.
    if (!e.verbatim.isEmpty()) {
        writeKept(out, e.verbatim);
        return;
    }
    QByteArray line = (e.name.isEmpty() ? QByteArray("@") : quoted(e.name)) + '=';
    const RegValue& v = e.value;
    if (isPlainText(v)) {
        out += line + quoted(QString::fromUtf8(v.data.chopped(1))) + '\n';
        return;
    }
    if (v.type == RegValue::Number && v.data.size() == 4) {
        // Four-byte numbers are written as dword with eight digits: 255 gives dword:000000ff; any
        // other length goes to hex.
        out += line + "dword:" + QByteArray::number(*v.number(), 16).rightJustified(8, '0') + '\n';
        return;
    }
    line += v.type == RegValue::Binary ? QByteArray("hex:")
                                       : "hex(" + QByteArray::number(v.type, 16) + "):";
    for (qsizetype i = 0; i < v.data.size(); ++i) {
        if (i > 0) {
            line += ',';
            // When the next byte's digits and comma would pass 80, the line ends in "\" and the
            // list goes on indented by two spaces, as continues() requires.
            if (line.size() + 4 > kLineWidth) {
                out += line + "\\\n";
                line = "  ";
            }
        }
        static constexpr char digits[] = "0123456789abcdef";
        // Digits are written in lower case.
        line += digits[uchar(v.data[i]) >> 4];
        line += digits[uchar(v.data[i]) & 0xf];
    }
    out += line + '\n';
}

void writeKeys(QByteArray& out, const Key& parent, const QString& parentPath) {
    for (const Key& key : parent.subKeys) {
        const QString path = parentPath.isEmpty() ? key.name : parentPath + u'\\' + key.name;
        // A hive with no entries or orphans of its own gets no header, but its subkeys are still
        // written.
        const bool bareHive =
            parentPath.isEmpty() && key.entries.isEmpty() && key.orphans.isEmpty();
        if (!bareHive) {
            out += '[' + path.toUtf8() + "]\n";
            for (const RegTree::Entry& e : key.entries) {
                writeEntry(out, e);
            }
            for (const QByteArray& line : key.orphans) {
                writeKept(out, line);
            }
            // A blank line follows each key's block.
            out += '\n';
        }
        writeKeys(out, key, path);
    }
}

}  // namespace

RegTree RegText::parse(QByteArrayView text) {
    return Reader().read(text);
}

QByteArray RegText::write(const RegTree& tree) {
    // Every file written starts with the signature, which parse skips.
    QByteArray out = kSignature + '\n';
    for (const QByteArray& line : tree.preamble) {
        writeKept(out, line);
    }
    out += '\n';
    writeKeys(out, tree.root, {});
    return out;
}

}  // namespace platform
