/*
 * Keeps the machine's registry as registry.reg in the machine folder, plus the disk keys found on
 * this desktop. read() parses the file, merges in the found keys, adds the HKEY_LOCAL_MACHINE hive
 * and caches the tree under a mutex. The cache holds until the file's path, its stat identity or
 * the found disks change. write() takes an exclusive flock on a side ".lock" file and parses the
 * file afresh. It then applies the caller's change and replaces the file through QSaveFile. The
 * found keys are never written to the file.
 */
#include "platform/registry/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSaveFile>

#include "platform/machine/machine.h"
#include "platform/registry/regtext.h"

namespace platform {

namespace {

const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

// What tells one state of registry.reg from another without reading it.
struct FileState {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileState of(const QString& path) {
        struct stat st {};
        // A missing or unreadable file gives the default state, so two looks at a missing file
        // compare equal.
        if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
            return {};
        }
        // Device and inode tell apart a file replaced by rename; size and the two times catch
        // edits in place.
        return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const FileState& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

struct Cache {
    QMutex mutex;
    QString path;
    FileState state;
    QStringList found;
    // Const and shared, so a caller keeps its tree intact even after a later read swaps in a newer
    // one.
    std::shared_ptr<const RegTree> tree;
};

Cache& cache() {
    static Cache c;
    return c;
}

QStringList foundKeyPaths() {
    QStringList paths;
    for (const DesktopDisks::Disk& disk : Machine::current().desktopDisks().disks()) {
        // One path per desktop disk, HKEY_LOCAL_MACHINE, kClassKey and the disk's key name joined
        // with backslashes.
        paths.append(kLocalMachine + u'\\' + DesktopDisks::kClassKey + u'\\' + disk.keyName);
    }
    return paths;
}

// The lock all writers of one registry.reg take; released when closed.
class FileLock {
public:
    explicit FileLock(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        // flock is retried when a signal interrupts it; any other error closes the descriptor so
        // held() reports false.
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
            }
        }
    }
    ~FileLock() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

}  // namespace

RegKey Registry::localMachine() {
    return RegKey({kLocalMachine}, RegKey::Access::Write);
}

QString Registry::filePath() {
    return QDir(Machine::current().folder()).filePath(QStringLiteral("registry.reg"));
}

RegTree Registry::found() {
    RegTree tree;
    for (const QString& path : foundKeyPaths()) {
        tree.findOrAdd(*RegTree::splitPath(path));
    }
    return tree;
}

std::shared_ptr<const RegTree> Registry::read() {
    const QString path = filePath();
    // The state and the found keys are taken before the mutex, and are compared with what the
    // cached tree was built from.
    const FileState state = FileState::of(path);
    const QStringList found = foundKeyPaths();
    Cache& c = cache();
    const QMutexLocker locker(&c.mutex);
    // A cache hit returns the very same tree object, without reading the file.
    if (c.tree && c.path == path && c.state == state && c.found == found) {
        return c.tree;
    }
    QFile file(path);
    auto tree = std::make_shared<RegTree>(
        file.open(QIODevice::ReadOnly) ? RegText::parse(file.readAll()) : RegTree());
    tree->merge(Registry::found());
    // The hive is present even when the file is empty.
    tree->findOrAdd({kLocalMachine});
    c.path = path;
    c.state = state;
    c.found = found;
    c.tree = std::move(tree);
    return c.tree;
}

bool Registry::write(const std::function<Change(RegTree&)>& change) {
    const QString path = filePath();
    const FileLock lock(path + QStringLiteral(".lock"));
    if (!lock.held()) {
        return false;
    }
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    // A missing file starts the registry empty, but a file that exists and cannot be opened fails
    // the write.
    if (!opened && file.exists()) {
        return false;  // never replace what could not be read
    }
    RegTree tree = RegText::parse(opened ? file.readAll() : QByteArray());
    file.close();
    switch (change(tree)) {
        case Change::Failed:
            return false;
        case Change::Unchanged:
            // An unchanged tree leaves the file untouched and still counts as success.
            return true;
        case Change::Changed:
            break;
    }
    QSaveFile out(path);
    // Any failed step leaves the old file in place; the lock is released only after the commit,
    // when lock leaves scope.
    return out.open(QIODevice::WriteOnly) && out.write(RegText::write(tree)) >= 0 && out.commit();
}

}  // namespace platform
