/*
 * Picks where dialogs open (the remembered folder, then the song's drive root, then the first
 * drive's root) and remembers a picked file's folder.
 */
#include "platform/dialogs/dialogfolders.h"

#include "platform/files/winfolders.h"
#include "platform/machine/machine.h"

namespace platform {

namespace {

QString driveRoot(QChar letter) {
    return letter.toUpper() + QStringLiteral(":\\");
}

}  // namespace

QString DialogFolders::startFolder() const {
    if (!last_.isEmpty() && files::folderExists(last_)) {
        return last_;
    }
    const QList<QChar> letters = Machine::current().drives().letters();
    const QString song = song_ ? song_() : QString();
    // Only a path starting "X:" whose X is a machine drive counts: "d:\song.mid" gives "D:\".
    if (song.size() > 1 && song.at(1) == u':' && letters.contains(song.at(0).toUpper())) {
        return driveRoot(song.at(0));
    }
    return letters.isEmpty() ? QString() : driveRoot(letters.first());
}

void DialogFolders::rememberFile(const QString& winPath) {
    // With no backslash, lastIndexOf gives -1 and left(-1) keeps the whole path.
    const qsizetype slash = winPath.lastIndexOf(u'\\');
    // A file in a drive's root keeps the root's backslash.
    rememberFolder(winPath.left(slash == 2 ? slash + 1 : slash));
}

DialogFolders& dialogFolders() {
    static DialogFolders folders;
    return folders;
}

}  // namespace platform
