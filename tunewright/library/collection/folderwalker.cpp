/*
 * Holds the start folder, the sub-folder switch and the pattern, and rebuilds the folder list from
 * the first two whenever they change. Listing and counting pass the pattern through to the
 * platform file functions.
 */
#include "tunewright/library/collection/folderwalker.h"

#include <QDir>

#include "platform/files/folderwalk.h"
#include "platform/files/winlisting.h"
#include "platform/machine/drivemap.h"
#include "platform/machine/machine.h"

// The current path is mapped to a drive-letter path; without a mapping, the start folder and the
// folder list both stay empty.
FolderWalker::FolderWalker()
    : start_(platform::Machine::current()
                 .drives()
                 .toWindows(QDir::currentPath())
                 .value_or(QString())) {
    if (!start_.isEmpty()) {
        // Matches what rebuild would produce while the switch is off, without calling it.
        folders_ = {start_};
    }
}

void FolderWalker::setStartFolder(const QString& winFolder) {
    start_ = winFolder;
    rebuild();
}

void FolderWalker::setSubFolders(bool on) {
    // The same value causes no rebuild, so a list given through setFolders survives.
    if (on != subFolders_) {
        subFolders_ = on;
        rebuild();
    }
}

QStringList FolderWalker::files(const QString& winFolder) const {
    return platform::files::listFiles(winFolder, pattern_);
}

qsizetype FolderWalker::countFiles(const QString& winFolder) const {
    return platform::files::countFileNames(winFolder, pattern_);
}

void FolderWalker::rebuild() {
    folders_.clear();
    if (!subFolders_) {
        folders_.append(start_);
        return;
    }
    // Each folder the walk reports is appended in the order given; the walk's second argument is
    // ignored.
    platform::files::walkFolders(
        start_, [this](const QString& folder, const auto&) { folders_.append(folder); });
}
