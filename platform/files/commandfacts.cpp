#include "platform/files/commandfacts.h"

#include <QFile>
#include <algorithm>
#include <unordered_map>
#include <vector>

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

// What is known of one file: its facts, and the bytes of the host path it resolved to unless
// that is its folder's host path and its name.
struct Known {
    FileFacts facts;
    std::optional<QByteArray> host;
    bool hostByName = false;
};

// The text of the view, without a copy, for a look-up that keeps nothing of it.
QString borrowed(QStringView text) {
    return QString::fromRawData(text.data(), text.size());
}

// How many bytes the name takes at the end of a host path's bytes, when they end with it. Most
// names are ASCII, which are their own bytes: they are compared as they stand.
std::optional<qsizetype> nameEnding(QByteArrayView host, QStringView name) {
    const char* byte = host.end();
    for (auto c = name.rbegin(); c != name.rend(); ++c) {
        if (c->unicode() >= 0x80) {
            const QByteArray encoded = QFile::encodeName(name.toString());
            return host.endsWith(encoded) ? std::optional(encoded.size()) : std::nullopt;
        }
        if (byte == host.begin() || uchar(*--byte) != c->unicode()) {
            return std::nullopt;
        }
    }
    return name.size();
}

// What is known of one folder's files, in the order it was learned, and the host path of the
// folder that most of them lie in (ending in a separator), which their own host paths need not
// repeat. A folder's files are mostly asked about in the order its listing gave them: the file
// after the one asked about last is tried before a search by name, and the files are indexed by
// name only once a search needs it.
struct FolderFiles {
    struct File {
        HashedPath name;
        Known known;
    };

    // The file's index; -1 when it is not there.
    qsizetype find(QStringView name) {
        for (; indexed < qsizetype(files.size()); ++indexed) {
            byName.insert(files[size_t(indexed)].name, indexed);
        }
        return byName.value(HashedPath(borrowed(name)), -1);
    }
    // Adds a file not there yet and returns its index. The facts of the others may move.
    qsizetype add(HashedPath name) {
        files.push_back({std::move(name), Known()});
        return qsizetype(files.size()) - 1;
    }

    std::vector<File> files;
    QHash<HashedPath, qsizetype> byName;  // the files' indexes; the keys share the names' texts
    qsizetype indexed = 0;                // how many of the files byName holds
    std::optional<QByteArray> host;
    QString hostText;  // host decoded once, for the host paths handed out as text
};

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
    // A song's steps ask for one file several times in a row: the index of the file of the last
    // folder asked about last, -1 for none.
    qsizetype lastFile = -1;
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

// A path's key for its facts and where the name begins in it: "/" as "\", doubled backslashes
// as one, so that the spellings of a path that name the same file by the same names share one.
// Other spellings (case, "..") are only looked up again. Most paths are their own key: not even
// a copy of them is made.
class FileKey {
public:
    // The path must outlive the key.
    explicit FileKey(const QString& winPath) : text_(&winPath) {
        QChar previous;
        for (qsizetype i = 0; i < winPath.size(); ++i) {
            const QChar c = winPath[i];
            if (c == u'/' || (c == u'\\' && previous == u'\\')) {
                fold(i);
                return;
            }
            if (c == u'\\') {
                name_ = i + 1;
            }
            previous = c;
        }
    }
    FileKey(const FileKey&) = delete;
    FileKey& operator=(const FileKey&) = delete;

    const QString& text() const { return *text_; }
    // Where the name begins: the folder's part keeps its last backslash, so "a" and "\\a" are
    // not one file.
    qsizetype nameStart() const { return name_; }
    QStringView folder() const { return QStringView(*text_).first(name_); }
    QStringView name() const { return QStringView(*text_).sliced(name_); }

private:
    // Folds the rest of the path, from the first separator that needs it, in a copy of its own.
    void fold(qsizetype from) {
        folded_ = *text_;
        QChar* c = folded_.data();
        qsizetype kept = from;
        for (qsizetype i = from; i < folded_.size(); ++i) {
            const QChar next = c[i] == u'/' ? QChar(u'\\') : c[i];
            if (next == u'\\' && kept > 0 && c[kept - 1] == u'\\') {
                continue;
            }
            c[kept++] = next;
            if (next == u'\\') {
                name_ = kept;
            }
        }
        folded_.truncate(kept);
        text_ = &folded_;
    }

    const QString* text_;
    QString folded_;
    qsizetype name_ = 0;
};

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
    held.lastFile = -1;
    return found->second;
}

// The last folder's file asked about last.
FolderFiles::File& lastFile(const Facts& held) {
    return held.lastFolderFiles->files[size_t(held.lastFile)];
}

// What is known of the named file of the folder, which becomes the last asked for. The name is
// the end of text from an index on: a new entry's key shares that text.
Known& knownIn(Facts& held, FolderFiles& folder, const QString& text, qsizetype name) {
    const QStringView asked = QStringView(text).sliced(name);
    const qsizetype found = folder.find(asked);
    held.lastFile = found >= 0 ? found : folder.add(HashedPath(text, name));
    return lastFile(held).known;
}

// What is known of the file at the path; nothing while no command holds facts.
Known* knownOf(const QString& winPath) {
    Facts& held = facts();
    if (held.holds == 0) {
        return nullptr;
    }
    const FileKey key(winPath);
    FolderFiles& folder = filesIn(held, key.folder());
    // The file asked about last, or the one after it (the first of a folder just turned to).
    for (const qsizetype i : {held.lastFile, held.lastFile + 1}) {
        if (i >= 0 && i < qsizetype(folder.files.size()) &&
            folder.files[size_t(i)].name.path() == key.name()) {
            held.lastFile = i;
            return &lastFile(held).known;
        }
    }
    return &knownIn(held, folder, key.text(), key.nameStart());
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
    Known* known = knownOf(winPath);
    return known ? &known->facts : nullptr;
}

std::optional<QString> CommandFacts::host(const QString& winPath) {
    const Known* known = knownOf(winPath);
    if (known == nullptr || !known->hostByName) {
        return known && known->host ? std::optional(QFile::decodeName(*known->host)) : std::nullopt;
    }
    const Facts& held = facts();
    const QString& folderHost = held.lastFolderFiles->hostText;
    const QStringView name = lastFile(held).name.path();
    QString host(folderHost.size() + name.size(), Qt::Uninitialized);
    std::copy(name.begin(), name.end(),
              std::copy(folderHost.begin(), folderHost.end(), host.data()));
    return host;
}

FileFacts* CommandFacts::learnHost(const QString& winPath, const QByteArray& host) {
    Known* known = knownOf(winPath);
    if (known == nullptr) {
        return nullptr;
    }
    const Facts& held = facts();
    FolderFiles& folder = *held.lastFolderFiles;
    const std::optional<qsizetype> name = nameEnding(host, lastFile(held).name.path());
    if (!folder.host && name) {
        folder.host = host.chopped(*name);
        folder.hostText = QFile::decodeName(*folder.host);
    }
    known->hostByName = folder.host && name && host.size() == folder.host->size() + *name &&
                        host.startsWith(*folder.host);
    known->host = known->hostByName ? std::nullopt : std::optional<QByteArray>(host);
    return &known->facts;
}

void CommandFacts::learnListed(const QString& winFolder, const QStringList& names) {
    Facts& held = facts();
    if (held.holds == 0 || names.isEmpty()) {
        return;
    }
    // The folder's key is what precedes the name in a file's key.
    const QString asFile = winFolder + u'\\';
    const FileKey key(asFile);
    FolderFiles& folder = filesIn(held, key.folder());
    // A listing names each file once: a folder that knows no file yet needs no search.
    const bool fresh = folder.files.empty();
    folder.files.reserve(folder.files.size() + size_t(names.size()));
    for (const QString& name : names) {
        if (fresh) {
            held.lastFile = folder.add(HashedPath(name, 0));
        }
        Known& known = fresh ? lastFile(held).known : knownIn(held, folder, name, 0);
        known.facts.visible = true;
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
    held.lastFolder = nullptr;
    held.lastFolderFiles = nullptr;
    held.lastFile = -1;
    held.markedFolders.clear();
    held.lastMarkedFolder.forget();
    held.fatDevices.clear();
}

}  // namespace platform::files
