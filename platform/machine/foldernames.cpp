#include "platform/machine/foldernames.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <utility>

#include "platform/machine/drivemap.h"

namespace platform {

namespace {

// A folder's entries by their Windows names folded to one case.
using FoldedNames = QHash<QString, QList<QByteArray>>;
// A folder by device and inode, however its path was spelled.
using FolderKey = std::pair<quint64, quint64>;

struct Learned {
    int holds = 0;
    QHash<FolderKey, FoldedNames> folders;
    QSet<FolderKey> visited;
};

Learned& learned() {
    thread_local Learned held;
    return held;
}

FolderKey keyOf(const struct stat& status) {
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

QString folded(const QByteArray& hostName) {
    return windowsName(hostName).toCaseFolded();
}

// The entries of a host folder as raw names; empty when it cannot be listed.
QList<QByteArray> hostEntries(const QString& folder) {
    QList<QByteArray> names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") {
            names.append(name);
        }
    }
    closedir(dir);
    return names;
}

bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

// The entries that may match the name, read afresh. Most names are ASCII, and an ASCII name can
// only match another ASCII name of its length, compared as bytes.
QList<QByteArray> listedCandidates(const QString& hostFolder, const QString& name) {
    const QByteArray wanted = name.toUtf8();
    const bool asciiWanted = isAscii(wanted);
    QList<QByteArray> names = hostEntries(hostFolder);
    names.removeIf([&](const QByteArray& raw) {
        return asciiWanted && isAscii(raw) &&
               (raw.size() != wanted.size() || qstricmp(raw.constData(), wanted.constData()) != 0);
    });
    return names;
}

}  // namespace

FolderNames::FolderNames() {
    ++learned().holds;
}

FolderNames::~FolderNames() {
    if (--learned().holds == 0) {
        learned().folders.clear();
        learned().visited.clear();
    }
}

QList<QByteArray> FolderNames::candidates(const QString& hostFolder, const QString& name) {
    Learned& known = learned();
    const QByteArray folderPath = QFile::encodeName(hostFolder);
    struct stat status {};
    if (known.holds == 0 || stat(folderPath.constData(), &status) != 0) {
        return listedCandidates(hostFolder, name);
    }
    auto folder = known.folders.find(keyOf(status));
    if (folder == known.folders.end()) {
        FoldedNames names;
        for (const QByteArray& raw : hostEntries(hostFolder)) {
            names[folded(raw)].append(raw);
        }
        folder = known.folders.insert(keyOf(status), names);
    }
    const auto found = folder->find(name.toCaseFolded());
    if (found == folder->end()) {
        return {};
    }
    // An entry may have gone since it was learned: only those still there count.
    found->removeIf([&folderPath](const QByteArray& raw) {
        struct stat entry {};
        return lstat(QByteArray(folderPath + '/' + raw).constData(), &entry) != 0;
    });
    return *found;
}

void FolderNames::added(int folderFd, const QByteArray& hostName) {
    Learned& known = learned();
    struct stat status {};
    if (known.holds == 0 || fstat(folderFd, &status) != 0) {
        return;
    }
    const auto folder = known.folders.find(keyOf(status));
    if (folder != known.folders.end()) {
        QList<QByteArray>& names = (*folder)[folded(hostName)];
        if (!names.contains(hostName)) {
            names.append(hostName);
        }
    }
}

bool FolderNames::firstVisit(int folderFd) {
    Learned& known = learned();
    struct stat status {};
    if (known.holds == 0 || fstat(folderFd, &status) != 0) {
        return true;
    }
    const FolderKey key = keyOf(status);
    if (known.visited.contains(key)) {
        return false;
    }
    known.visited.insert(key);
    return true;
}

}  // namespace platform
