/*
 * Gives the sync tests a machine with drives C and E, E set as DeviceDrive, the given time-zone
 * bias, and files written with exact modification times. write, bytes and written work on Windows
 * paths mapped to host files. files lists a folder's files as Windows paths sorted
 * case-insensitively. copy runs ShellCopyFiles and then puts each copied E: file on an even
 * second. The destructor clears DeviceDrive so it does not reach later tests.
 */
#include "tests/tunewright/device/syncsides.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/machine/machine.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/shellcopyfiles.h"
#include "tunewright/device/syncoptions.h"

namespace {

// With half a second more, which the file times the program reads leave out.
void setWritten(const QString& hostPath, qint64 seconds) {
    // utimensat takes the access time first and the modification time second; only the latter gets
    // the extra half second.
    const timespec times[2] = {{seconds, 0}, {seconds, 500000000}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(hostPath).constData(), times, 0), 0);
}

}  // namespace

SyncSides::SyncSides(int bias) {
    machine.mapDrive(u'C');
    machine.mapDrive(u'E');
    machine.set(QStringLiteral("System"), QStringLiteral("TimeZoneBias"), QString::number(bias));
    DeviceDrive = QStringLiteral("E:\\");
}

SyncSides::~SyncSides() {
    DeviceDrive.clear();
}

void SyncSides::write(const QString& winPath, const QByteArray& bytes, const QDateTime& written) {
    setWritten(machine.writeFile(winPath, bytes), written.toSecsSinceEpoch());
}

QByteArray SyncSides::bytes(const QString& winPath) const {
    QFile file(machine.host(winPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDateTime SyncSides::written(const QString& winPath) const {
    return QDateTime::fromSecsSinceEpoch(
        QFileInfo(machine.host(winPath)).lastModified().toSecsSinceEpoch(), Qt::UTC);
}

QStringList SyncSides::files(const QString& winFolder) const {
    QStringList paths;
    QDirIterator found(machine.host(winFolder), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        // Every host path found must map back to a Windows path; the optional is dereferenced
        // without a check.
        paths.append(*platform::Machine::current().drives().toWindows(found.next()));
    }
    // Case-insensitive sorting gives the lists the fixed order the tests compare against.
    paths.sort(Qt::CaseInsensitive);
    return paths;
}

void SyncSides::copy(const QStringList& sources, const QStringList& destinations) {
    ASSERT_EQ(sources.size(), destinations.size());
    PathLists paths;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        paths.add(sources[i], destinations[i]);
    }
    if (!paths.isEmpty()) {
        // Copies with kind 1 and By Date; the run is expected to ask nothing.
        ShellCopyFiles(paths, SyncCopyFlags(1, ByDate));
    }
    EXPECT_EQ(prompts.asked().size(), 0);
    for (const QString& destination : destinations) {
        if (destination.startsWith(QStringLiteral("E:"), Qt::CaseInsensitive)) {
            const qint64 seconds = written(destination).toSecsSinceEpoch();
            // Rounds down to an even second, also for negative times: 7 gives 6, and -3 gives -4
            // since (-1 + 2) % 2 is 1. setWritten then adds the half second again.
            setWritten(machine.host(destination), seconds - (seconds % 2 + 2) % 2);
        }
    }
}
