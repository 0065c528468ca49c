/*
 * Keeps devnodes.txt in the machine folder, mapping instance ids to handles, with entries_ as a
 * cache. Each read or addition opens the file and holds an exclusive flock while reading it whole,
 * so programs sharing the folder see each other's additions and never give one number to two ids.
 * A new handle is one above the highest known and is appended at the file's end; lines that do not
 * parse are ignored.
 */
#include "platform/devices/devnodetable.h"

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

// Merges into entries_ without clearing it; a line with no tab before the id, a non-numeric handle
// or handle 0 is skipped.
bool DevNodeTable::readLocked(int fd, bool* endsLine) {
    QFile file;
    if (lseek(fd, 0, SEEK_SET) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFile::DontCloseHandle)) {
        return false;
    }
    const QByteArray text = file.readAll();
    *endsLine = text.isEmpty() || text.endsWith('\n');
    for (const QByteArray& entry : text.split('\n')) {
        const qsizetype tab = entry.indexOf('\t');
        bool ok = false;
        const quint32 handle = tab > 0 ? entry.first(tab).toUInt(&ok) : 0;
        if (ok && handle != 0) {
            const QString id = QString::fromUtf8(entry.sliced(tab + 1));
            entries_.insert(id.toLower(), Entry{handle, id});
        }
    }
    return true;
}

bool DevNodeTable::update(const QString* instanceId) {
    const int fd = open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool endsLine = true;
    bool done = flock(fd, LOCK_EX) == 0 && readLocked(fd, &endsLine);
    if (done && instanceId && !entries_.contains(instanceId->toLower())) {
        quint32 highest = 0;
        for (const Entry& taken : std::as_const(entries_)) {
            highest = qMax(highest, taken.handle);
        }
        // A line cut short by a writer that died is ended first.
        const QByteArray added = (endsLine ? "" : "\n") + line(highest + 1, *instanceId);
        done = lseek(fd, 0, SEEK_END) >= 0 &&
               write(fd, added.constData(), added.size()) == added.size();
        if (done) {
            entries_.insert(instanceId->toLower(), Entry{highest + 1, *instanceId});
        }
    }
    close(fd);  // and with it the lock
    return done;
}

quint32 DevNodeTable::handleFor(const QString& instanceId) {
    const QString key = instanceId.toLower();
    if (!entries_.contains(key)) {
        update(&instanceId);
    }
    // When update failed, value() yields a default Entry, so the answer is 0.
    return entries_.value(key).handle;
}

std::optional<QString> DevNodeTable::instanceIdOf(quint32 handle) {
    for (int pass = 0; pass < 2 && handle != 0; ++pass) {
        for (const Entry& entry : std::as_const(entries_)) {
            if (entry.handle == handle) {
                return entry.instanceId;
            }
        }
        // An unknown handle triggers one reread of the file, since another program may have given
        // it; still unknown after that, the answer is nothing.
        if (pass == 0 && !update(nullptr)) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace platform
