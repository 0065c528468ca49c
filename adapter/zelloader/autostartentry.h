#pragma once

#include <QString>

// The desktop's log-on start of a program: a desktop entry in $XDG_CONFIG_HOME/autostart/.
class AutostartEntry {
public:
    // The entry's file, named after the program's title.
    explicit AutostartEntry(const QString& title);

    QString path() const { return path_; }
    // Writes the entry that starts the program (its path quoted as one argument).
    bool Write(const QString& program) const;
    bool Remove() const;
    // The Exec= value that starts the program alone, however its path is spelled.
    static QString ExecLine(const QString& program);

private:
    QString title_;
    QString path_;
};
