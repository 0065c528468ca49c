/*
 * Reads, queries, edits and writes INI text held as an ordered list of sections, each an ordered
 * list of key and value pairs. load reads the file and passes its text to parse, which gets each
 * section through findOrAdd, so a header repeated later in the text adds to the earlier section
 * instead of making a second one. Look-ups go through find and same, which compare names without
 * regard to case and take the first match. text writes the lists back in order, and save replaces
 * the file through QSaveFile.
 */
#include "platform/machine/inifile.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

namespace {
bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}  // namespace

IniFile IniFile::load(const QString& path, QString* problem) {
    QFile file(path);
    if (problem) {
        problem->clear();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file is not a problem: problem stays empty and the result is an empty file.
        // Only a file that exists but will not open gets a reason.
        if (problem && file.exists()) {
            *problem = QStringLiteral("it cannot be read (%1)").arg(file.errorString());
        }
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (problem && file.error() != QFileDevice::NoError) {
        *problem = QStringLiteral("it cannot be read (%1)").arg(file.errorString());
        return {};
    }
    return parse(QString::fromUtf8(bytes), problem);
}

IniFile IniFile::parse(QStringView text, QString* problem) {
    IniFile ini;
    Section* current = nullptr;
    qsizetype number = 0;
    // Trimming each line also drops a trailing '\r', so files with CRLF endings read the same.
    // Empty lines are still counted, so number matches the line in an editor.
    for (QStringView raw : text.tokenize(u'\n')) {
        ++number;
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // "[ Sound ]" names the section "Sound". A header seen before in any case returns to
            // that section, so its later keys join the earlier ones.
            current = &ini.findOrAdd(line.sliced(1, line.size() - 2).trimmed().toString());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // equals is -1 with no '=' and 0 for a line such as "=x" with an empty key. Both are
        // rejected, as is key=value before any header.
        if (current == nullptr || equals <= 0) {
            if (problem) {
                *problem =
                    QStringLiteral("line %1 is neither a [section] nor key=value in one: \"%2\"")
                        .arg(number)
                        .arg(line.left(80));
                // Stops at the first bad line, keeping the sections read so far. Without problem,
                // such lines are skipped and parsing goes on.
                return ini;
            }
            continue;
        }
        // Splits at the first '=', so "Path = C:\a=b" gives key "Path" and value "C:\a=b".
        current->entries.append({line.first(equals).trimmed().toString(),
                                 line.sliced(equals + 1).trimmed().toString()});
    }
    if (problem) {
        problem->clear();
    }
    return ini;
}

const IniFile::Section* IniFile::find(const QString& section) const {
    for (const Section& s : sections_) {
        if (same(s.name, section)) {
            return &s;
        }
    }
    return nullptr;
}

// The reference points into sections_, which the append may move. parse therefore keeps its
// pointer only until the next header, where it takes a new one.
IniFile::Section& IniFile::findOrAdd(const QString& section) {
    for (Section& s : sections_) {
        if (same(s.name, section)) {
            return s;
        }
    }
    sections_.append({section, {}});
    return sections_.last();
}

bool IniFile::hasSection(const QString& section) const {
    return find(section) != nullptr;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    const Section* s = find(section);
    if (s == nullptr) {
        return fallback;
    }
    // Read in place: a copy of the section would be copied again to be walked.
    for (const Entry& e : s->entries) {
        if (same(e.first, key)) {
            return e.second;
        }
    }
    return fallback;
}

QList<IniFile::Entry> IniFile::entries(const QString& section) const {
    const Section* s = find(section);
    return s != nullptr ? s->entries : QList<Entry>{};
}

void IniFile::addSection(const QString& section) {
    findOrAdd(section);
}

void IniFile::removeSection(const QString& section) {
    // Removes every section with that name in any case.
    sections_.removeIf([&](const Section& s) { return same(s.name, section); });
}

// Only the first matching key is changed; a later duplicate keeps its old value.
void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    Section& s = findOrAdd(section);
    for (Entry& e : s.entries) {
        if (same(e.first, key)) {
            e.second = value;
            return;
        }
    }
    s.entries.append({key, value});
}

QString IniFile::text() const {
    QString out;
    for (const Section& s : sections_) {
        // Comments, blank lines and spacing around '=' from the loaded text are not written back.
        out += QStringLiteral("[%1]\n").arg(s.name);
        for (const Entry& e : s.entries) {
            out += e.first + u'=' + e.second + u'\n';
        }
    }
    return out;
}

bool IniFile::save(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(text().toUtf8());
    // The target is replaced only when commit succeeds; otherwise the old file stays.
    return file.commit();
}

}  // namespace platform
