/*
 * Gives each instance id a nonzero handle that stays with it, kept as "handle<tab>id" lines in
 * devnodes.txt. handleFor answers from the in-memory hash when it can. Otherwise it locks the file
 * exclusively, rereads it through readLocked, and appends a new line only if the id is still
 * absent.
 */
#include "platform/devnodetable.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace platform {

namespace {

// Each line: the handle, a tab, the instance id.
QByteArray line(quint32 handle, const QString& instanceId) {
    return QByteArray::number(handle) + '\t' + instanceId.toUtf8() + '\n';
}

}  // namespace

DevNodeTable::DevNodeTable(const QString& machineFolder)
    : path_(QDir(machineFolder).filePath(QStringLiteral("devnodes.txt"))) {}

bool DevNodeTable::readLocked(int fd, bool* endsLine) {
    QFile file;
    // Rewinds so the whole file is read; DontCloseHandle leaves the descriptor, and with it the
    // lock, to handleFor.
    if (lseek(fd, 0, SEEK_SET) != 0 || !file.open(fd, QIODevice::ReadOnly, QFile::DontCloseHandle)) {
        return false;
    }
    const QByteArray text = file.readAll();
    *endsLine = text.isEmpty() || text.endsWith('\n');
    for (const QByteArray& entry : text.split('\n')) {
        const qsizetype tab = entry.indexOf('\t');
        bool ok = false;
        // Lines with no tab, a leading tab, or a handle that is not a number or is 0 are skipped;
        // "7\tUSB\\A" gives 7 for "usb\\a".
        const quint32 handle = tab > 0 ? entry.first(tab).toUInt(&ok) : 0;
        if (ok && handle != 0) {
            handles_.insert(QString::fromUtf8(entry.sliced(tab + 1)).toLower(), handle);
        }
    }
    return true;
}

quint32 DevNodeTable::handleFor(const QString& instanceId) {
    const QString key = instanceId.toLower();
    if (const quint32 known = handles_.value(key)) {
        return known;
    }
    const int fd = open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return 0;
    }
    quint32 handle = 0;
    bool endsLine = true;
    // Rereading under the lock finds a handle another program gave meanwhile, so it is not given
    // twice.
    if (flock(fd, LOCK_EX) == 0 && readLocked(fd, &endsLine)) {
        handle = handles_.value(key);
        if (handle == 0) {
            // With 3 and 7 taken, the new handle is 8.
            quint32 highest = 0;
            for (const quint32 taken : std::as_const(handles_)) {
                highest = qMax(highest, taken);
            }
            // A line cut short by a writer that died is ended first.
            const QByteArray added = (endsLine ? "" : "\n") + line(highest + 1, instanceId);
            if (lseek(fd, 0, SEEK_END) >= 0 &&
                write(fd, added.constData(), added.size()) == added.size()) {
                handle = highest + 1;
                handles_.insert(key, handle);
            }
        }
    }
    close(fd);  // and with it the lock
    return handle;
}

}  // namespace platform
