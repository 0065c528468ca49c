#pragma once

#include <QString>
#include <QStringList>

// The walker that collecting and synchronising share: a start folder, a sub-folder switch, the
// folder list they make, and a file pattern that stays as set. Folders are drive-letter paths.
class FolderWalker {
public:
    // As on first use: the program's current folder, the switch off, the pattern "*.mp3".
    FolderWalker();

    QString startFolder() const { return start_; }
    // Rebuilds the folder list, also when the folder is the one already set.
    void setStartFolder(const QString& winFolder);
    bool subFolders() const { return subFolders_; }
    // Rebuilds the folder list when the switch changes.
    void setSubFolders(bool on);
    // Switch off: the start folder alone. Switch on: the start folder, then every folder below
    // it once, depth first, each before the folders inside it, siblings in name order.
    const QStringList& folders() const { return folders_; }
    // The folder list as given; the start folder and the switch stay as they are.
    void setFolders(const QStringList& winFolders) { folders_ = winFolders; }

    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern) { pattern_ = pattern; }
    // The names of the folder's files that match the pattern, sorted, hidden and system ones
    // left out.
    QStringList files(const QString& winFolder) const;
    // How many names of the folder may be such files, reachable by name, counted without a look
    // at each file.
    qsizetype countFiles(const QString& winFolder) const;

private:
    void rebuild();

    QString start_;
    bool subFolders_ = false;
    QStringList folders_;
    QString pattern_ = QStringLiteral("*.mp3");
};
