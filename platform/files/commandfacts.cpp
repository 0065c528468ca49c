#include "platform/files/commandfacts.h"

#include <unordered_map>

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

// The facts of one folder's files, by name.
using FolderFiles = QHash<HashedPath, FileFacts>;

struct PathHash {
    size_t operator()(const HashedPath& path) const noexcept { return path.hash; }
};

struct Facts {
    int holds = 0;
    // Files are kept by folder: the files of one folder are asked about one after the other,
    // so only their names are hashed. A folder's table stays where it is until all are forgotten.
    std::unordered_map<HashedPath, FolderFiles, PathHash> files;
    const HashedPath* lastFolder = nullptr;
    FolderFiles* lastFolderFiles = nullptr;
    // A song's steps ask for one file several times in a row; no file's facts move until an
    // entry is added.
    const HashedPath* lastName = nullptr;
    FileFacts* lastFile = nullptr;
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

// The text of the view, without a copy, for a look-up that keeps nothing of it.
QString borrowed(QStringView text) {
    return QString::fromRawData(text.data(), text.size());
}

// The table of the files of the folder, its key made of the view only when it is new.
FolderFiles& filesIn(Facts& held, QStringView folder) {
    if (held.lastFolder != nullptr && held.lastFolder->path() == folder) {
        return *held.lastFolderFiles;
    }
    auto found = held.files.find(HashedPath(borrowed(folder)));
    if (found == held.files.end()) {
        found = held.files.emplace(HashedPath(folder.toString()), FolderFiles()).first;
    }
    held.lastFolder = &found->first;
    held.lastFolderFiles = &found->second;
    return found->second;
}

// The facts of the named file of the folder, which become the last asked for. The name is the
// end of text from an index on: a new entry's key shares that text.
FileFacts& factsOf(Facts& held, FolderFiles& files, const QString& text, qsizetype name) {
    auto found = files.find(HashedPath(borrowed(QStringView(text).sliced(name))));
    if (found == files.end()) {
        found = files.emplace(HashedPath(text, name), FileFacts());
    }
    held.lastName = &found.key();
    held.lastFile = &found.value();
    return *held.lastFile;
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
    // The folder's key keeps its last backslash: "a" and "\\a" are not one file.
    const qsizetype cut = key.lastIndexOf(u'\\') + 1;
    const QStringView folder = QStringView(key).first(cut);
    const QStringView name = QStringView(key).sliced(cut);
    if (held.lastFile != nullptr && held.lastName->path() == name &&
        held.lastFolder->path() == folder) {
        return held.lastFile;
    }
    return &factsOf(held, filesIn(held, folder), key, cut);
}

void CommandFacts::learnListed(const QString& winFolder, const QStringList& names) {
    Facts& held = facts();
    if (held.holds == 0 || names.isEmpty()) {
        return;
    }
    // The folder's key is what precedes the name in a file's key.
    QString key = isKeyAsWritten(winFolder) ? winFolder : foldedKey(winFolder);
    if (!key.endsWith(u'\\')) {
        key += u'\\';
    }
    FolderFiles& files = filesIn(held, key);
    // Room made moves the facts of the file asked for last.
    held.lastFile = nullptr;
    files.reserve(files.size() + names.size());
    for (const QString& name : names) {
        factsOf(held, files, name, 0).visible = true;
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
    return held.lastMarkedFolder.find(
        held.markedFolders, hostFolder,
        [&]() -> std::optional<bool>& { return held.markedFolders[hostFolder]; });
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
    held.lastFolder = nullptr;
    held.lastFolderFiles = nullptr;
    held.lastName = nullptr;
    held.lastFile = nullptr;
    held.markedFolders.clear();
    held.lastMarkedFolder.forget();
    held.fatDevices.clear();
}

}  // namespace platform::files
