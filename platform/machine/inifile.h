#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <utility>

namespace platform {

// A Windows-style INI file: sections and keys compare without regard to case and keep their
// case; lines starting with ';' or '#' are comments. Values are taken as written (backslashes
// included), so Windows paths survive a round trip.
class IniFile {
public:
    using Entry = std::pair<QString, QString>;

    // The file's contents; empty when it is missing. With problem given, what keeps a file
    // that is there from being read whole goes there, for a message (why it cannot be read, or
    // the first line that is neither blank, a comment, a [section] nor key=value within one),
    // else it is emptied; the lines before such a line are kept.
    static IniFile load(const QString& path, QString* problem = nullptr);
    static IniFile parse(QStringView text, QString* problem = nullptr);

    bool hasSection(const QString& section) const;
    // The first value of the key, as Windows reads it.
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;
    // The section's keys and values in file order; empty when the section is missing.
    QList<Entry> entries(const QString& section) const;

    void addSection(const QString& section);
    void removeSection(const QString& section);
    void setValue(const QString& section, const QString& key, const QString& value);

    QString text() const;
    // Replaces the file whole, so a reader never sees half of it.
    bool save(const QString& path) const;

private:
    struct Section {
        QString name;
        QList<Entry> entries;
    };
    const Section* find(const QString& section) const;
    Section& findOrAdd(const QString& section);

    QList<Section> sections_;
};

}  // namespace platform
