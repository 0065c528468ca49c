/*
 * Answers questions about drive-letter paths from CommandFacts, the running command's record of
 * earlier answers. It falls back to the drive map and the host file system only when nothing is
 * known, and records what it learns there. hostPath, lookUp, size and openRead store facts that
 * exists, sizeIfFound and size read back.
 */
#include "platform/files/winfiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>

#include "platform/files/commandfacts.h"
#include "platform/files/fileattributes.h"
#include "platform/machine/machine.h"

namespace platform::files {

namespace {

// The length of the regular file at the path that a plain look-up sees (neither hidden nor
// system); nothing when it sees none. The running command keeps the answer.
std::optional<qint64> lookUp(const QString& winPath) {
    const std::optional<QString> host = hostPath(winPath);
    const QByteArray path = QFile::encodeName(host.value_or(QString()));
    struct stat status {};
    const bool found = host && stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
                       (attributesOf(path, status) & (Hidden | System)) == 0;
    // The answer is recorded whether or not the file was found, so a later exists for the same
    // path answers without touching the disk.
    if (FileFacts* known = CommandFacts::file(winPath)) {
        known->visible = found;
        if (found) {
            known->size = status.st_size;
        }
    }
    return found ? std::optional<qint64>(status.st_size) : std::nullopt;
}

}  // namespace

std::optional<QString> hostPath(const QString& winPath) {
    if (std::optional<QString> known = CommandFacts::host(winPath)) {
        return known;
    }
    const std::optional<QString> host = Machine::current().drives().toHost(winPath);
    // Encoded again only for a command that keeps it.
    if (host && CommandFacts::held()) {
        CommandFacts::learnHost(winPath, QFile::encodeName(*host));
    }
    return host;
}

bool exists(const QString& winPath) {
    const FileFacts* known = CommandFacts::file(winPath);
    // A known visibility answers directly; otherwise lookUp asks the disk and records the answer.
    return known && known->visible ? *known->visible : lookUp(winPath).has_value();
}

std::optional<qint64> sizeIfFound(const QString& winPath) {
    const FileFacts* known = CommandFacts::file(winPath);
    // known->visible == false holds only for an engaged false, not for an empty optional, which
    // falls through.
    if (known && known->visible == false) {
        return std::nullopt;
    }
    if (known && known->visible == true && known->size) {
        return known->size;
    }
    return lookUp(winPath);
}

std::optional<qint64> size(const QString& winPath) {
    if (const FileFacts* known = CommandFacts::file(winPath); known && known->size) {
        return known->size;
    }
    const std::optional<QString> path = hostPath(winPath);
    const QFileInfo info(path.value_or(QString()));
    // Unlike sizeIfFound, this counts hidden and system files too; only a path with no regular
    // file gives nothing.
    if (!path || !info.isFile()) {
        return std::nullopt;
    }
    CommandFacts::learnSize(winPath, info.size());
    return info.size();
}

std::unique_ptr<QFile> openRead(const QString& winPath) {
    struct stat status {};
    const int fd = Machine::current().drives().openRead(winPath, &status);
    auto file = std::make_unique<QFile>();
    if (fd < 0 || !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // QFile did not take the descriptor, so it is closed here.
        if (fd >= 0) {
            close(fd);
        }
        return nullptr;
    }
    CommandFacts::learnSize(winPath, status.st_size);
    return file;
}

}  // namespace platform::files
