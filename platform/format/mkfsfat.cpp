/*
 * Runs mkfs.fat with argument lists built from the FAT size and the label. trial runs it on a
 * scratch file of the volume's size, only to learn whether that size is accepted. make runs it on
 * the target's host file with the offset and the size of its volume. run finds the program and
 * waits for it without a time limit. A non-zero exit becomes the program's own output, without its
 * version line.
 */
#include "platform/format/mkfsfat.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/format/formattarget.h"

namespace platform {

QString MkfsFat::program() {
    const QString name = QStringLiteral("mkfs.fat");
    const QString inPath = QStandardPaths::findExecutable(name);
    // A user's PATH on Debian leaves out the sbin folders.
    return inPath.isEmpty()
               ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
               : inPath;
}

QStringList MkfsFat::common() const {
    // "-F 16" or "-F 32", then "-n" with the label only when one was given.
    QStringList arguments{QStringLiteral("-F"), QString::number(fatBits_)};
    if (!label_.isEmpty()) {
        arguments << QStringLiteral("-n") << label_;
    }
    return arguments;
}

QString MkfsFat::run(const QStringList& arguments) {
    const QString mkfs = program();
    if (mkfs.isEmpty()) {
        return QStringLiteral("mkfs.fat (dosfstools) is not installed.");
    }
    QProcess process;
    // stderr is merged into stdout, so readAll below also holds the complaint.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(mkfs, arguments);
    // -1 waits with no time limit. A failed start or a crash is reported through errorString.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        return QStringLiteral("mkfs.fat did not run: %1").arg(process.errorString());
    }
    if (process.exitCode() == 0) {
        return {};
    }
    // Its first line only names its version.
    QStringList lines = QString::fromLocal8Bit(process.readAll()).trimmed().split(u'\n');
    // The first line is dropped only when more lines follow, so a one-line message is kept.
    if (lines.size() > 1 && lines.first().startsWith(QStringLiteral("mkfs.fat "))) {
        lines.removeFirst();
    }
    return lines.join(u'\n').trimmed();
}

QString MkfsFat::trial(qint64 bytes) const {
    // The scratch folder and the trial image are removed when scratch goes out of scope, after run
    // has returned.
    QTemporaryDir scratch;
    QFile file(scratch.filePath(QStringLiteral("trial.img")));
    if (!scratch.isValid() || !file.open(QIODevice::WriteOnly) || !file.resize(bytes)) {
        return QStringLiteral("No scratch file for a trial: %1").arg(file.errorString());
    }
    file.close();
    // The last argument is the size in KiB: 104,857,600 bytes give 102400.
    return run(common() << QStringLiteral("--mbr=n") << file.fileName()
                        << QString::number(bytes / 1024));
}

QString MkfsFat::make(const FormatTarget& target) const {
    QStringList arguments = common();
    if (target.isWholeDisk()) {
        arguments << QStringLiteral("--mbr=n");
    } else {
        const QString first = QString::number(target.firstSector());
        arguments << QStringLiteral("--offset=") + first << QStringLiteral("-h") << first;
    }
    // mkfs.fat will not make a file system on a whole-disk device without it; our own checks
    // stand in for the ones it turns off.
    if (target.isBlockDevice()) {
        arguments << QStringLiteral("-I");
    }
    // The KiB count keeps the file system inside the volume. 204800 sectors give 102400, however
    // large the disk is.
    return run(arguments << target.hostFile() << QString::number(target.length() / 1024));
}

}  // namespace platform
