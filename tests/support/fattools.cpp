/*
 * Runs dosfstools and mtools programs and reads what they print. run looks a program up, runs it
 * with its output channels merged and waits up to a minute. fact and listing point minfo and mdir
 * at an image, using "@@offset" for a volume inside it. bytes and writeAt read and patch image
 * files directly.
 */
#include "tests/support/fattools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString imageAt(const QString& image, qint64 offset) {
    // Offset 0 leaves the bare path. For example, offset 1048576 gives "disk.img@@1048576",
    // mtools's form for a volume that starts at that byte.
    return offset == 0 ? image : image + QStringLiteral("@@") + QString::number(offset);
}

}  // namespace

FatTools::Run FatTools::run(const QString& program, const QStringList& arguments) {
    QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        found = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(found, arguments);
    // Starting an empty program fails, and this check catches it. A missing program, or a run
    // longer than 60 s, returns the default Run: exit code -1 and no output.
    if (found.isEmpty() || !process.waitForFinished(60000)) {
        ADD_FAILURE() << program.toStdString() << " did not run";
        return {};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

QString FatTools::fact(const QString& image, qint64 offset, const QString& name) {
    const Run minfo = run(QStringLiteral("minfo"), {QStringLiteral("-i"), imageAt(image, offset)});
    // The serial is matched in minfo's "serial number:" line, and every other name in a disk
    // NAME="..." line. captured(1) is empty when nothing matches.
    const QString pattern = name == QStringLiteral("serial")
                                ? QStringLiteral("serial number: ([0-9A-Fa-f]{8})")
                                : QStringLiteral("disk %1=\"([^\"]*)\"").arg(name);
    return minfo.exitCode == 0 ? QRegularExpression(pattern).match(minfo.output).captured(1) : QString();
}

QString FatTools::listing(const QString& image, qint64 offset) {
    return run(QStringLiteral("mdir"), {QStringLiteral("-i"), imageAt(image, offset), QStringLiteral("::")})
        .output;
}

QByteArray FatTools::bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void FatTools::writeAt(const QString& file, qint64 offset, const QByteArray& bytes) {
    QFile f(file);
    // ReadWrite keeps the rest of the file; WriteOnly would truncate it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.seek(offset) && f.write(bytes) == bytes.size());
}
