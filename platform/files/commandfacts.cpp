#include "platform/files/commandfacts.h"

#include "platform/paths/hashedpath.h"

namespace platform::files {

namespace {

// The entry of a table asked for last, found again without a search: it stays where it is
// until an entry is added (or room is made).
template <typename Key, typename Value>
struct LastAsked {
    template <typename Table, typename Find>
    Value* find(const Table& table, const Key& asked, Find findInTable) {
        if (value == nullptr || table.size() != tableSize || asked != key) {
            value = &findInTable();
            key = asked;
            tableSize = table.size();
        }
        return value;
    }
    void forget() {
        value = nullptr;
        key = Key();
    }

    Key key;
    Value* value = nullptr;
    qsizetype tableSize = 0;
};

struct Facts {
    int holds = 0;
    QHash<HashedPath, FileFacts> files;
    // A song's steps ask for one file several times in a row.
    LastAsked<QString, FileFacts> lastFile;
    QHash<QByteArray, std::optional<bool>> markedFolders;
    // The files of one folder are opened one after the other.
    LastAsked<QByteArray, std::optional<bool>> lastMarkedFolder;
    QHash<dev_t, std::optional<bool>> fatDevices;
    QHash<QByteArray, std::optional<FolderEntries>> folders;
};

Facts& facts() {
    thread_local Facts held;
    return held;
}

// Whether the path has neither "/" nor doubled backslashes, as most are written: one pass.
bool isKeyAsWritten(const QString& winPath) {
    QChar previous;
    for (const QChar c : winPath) {
        if (c == u'/' || (c == u'\\' && previous == u'\\')) {
            return false;
        }
        previous = c;
    }
    return true;
}

// One key for the spellings of a path that name the same file by the same names: "/" as "\",
// doubled backslashes as one. Other spellings (case, "..") are only looked up again.
QString foldedKey(const QString& winPath) {
    QString key = winPath;
    key.replace(u'/', u'\\');
    while (key.contains(QLatin1String("\\\\"))) {
        key.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    }
    return key;
}

}  // namespace

CommandFacts::CommandFacts() {
    ++facts().holds;
}

CommandFacts::~CommandFacts() {
    if (--facts().holds == 0) {
        forget();
    }
}

bool CommandFacts::held() {
    return facts().holds > 0;
}

FileFacts* CommandFacts::file(const QString& winPath) {
    Facts& held = facts();
    if (held.holds == 0) {
        return nullptr;
    }
    // Most paths are their own key: not even a copy of them is made.
    QString folded;
    const QString& key = isKeyAsWritten(winPath) ? winPath : (folded = foldedKey(winPath));
    return held.lastFile.find(held.files, key,
                              [&]() -> FileFacts& { return held.files[HashedPath(key)]; });
}

void CommandFacts::reserveFiles(qsizetype files) {
    Facts& held = facts();
    if (held.holds > 0) {
        held.files.reserve(files);
        // A table made larger moves its facts: the last file's is found again.
        held.lastFile.forget();
    }
}

void CommandFacts::learnSize(const QString& winPath, qint64 size) {
    if (FileFacts* known = file(winPath)) {
        known->size = size;
    }
}

std::optional<bool>* CommandFacts::markedFolder(const QByteArray& hostFolder) {
    Facts& held = facts();
    if (held.holds == 0) {
        return nullptr;
    }
    return held.lastMarkedFolder.find(held.markedFolders, hostFolder, [&]() -> std::optional<bool>& {
        return held.markedFolders[hostFolder];
    });
}

std::optional<bool>* CommandFacts::fatDevice(dev_t device) {
    Facts& held = facts();
    return held.holds > 0 ? &held.fatDevices[device] : nullptr;
}

std::optional<FolderEntries>* CommandFacts::folder(const QByteArray& hostFolder) {
    Facts& held = facts();
    return held.holds > 0 ? &held.folders[hostFolder] : nullptr;
}

void CommandFacts::forget() {
    Facts& held = facts();
    held.folders.clear();
    held.files.clear();
    held.lastFile.forget();
    held.markedFolders.clear();
    held.lastMarkedFolder.forget();
    held.fatDevices.clear();
}

}  // namespace platform::files
