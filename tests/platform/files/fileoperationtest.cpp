/*
 * Helpers for FileOperationTest. put writes a file through the machine fixture and stamps it with
 * kOldTime. bytesAt, modifiedAt and entries read what is there through the file's host path. run
 * packs the source and destination lists and calls SHFileOperation, returning its result and the
 * aborted flag. song makes deterministic contents for a given tag.
 */
#include "tests/platform/files/fileoperationtest.h"

#include <fcntl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Lets EXPECT_EQ compare times; equal only when seconds and nanoseconds both match.
bool operator==(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

void FileOperationTest::put(const QString& winPath, const QByteArray& bytes) {
    const QString path = machine.writeFile(winPath, bytes);
    // Both the access time and the modification time are set to kOldTime.
    const timespec times[2] = {kOldTime, kOldTime};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

std::optional<QByteArray> FileOperationTest::bytesAt(const QString& winPath) const {
    QFile file(machine.host(winPath));
    // A folder at the path counts as no file, so copies that made a folder where a file belongs
    // are told apart.
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

timespec FileOperationTest::modifiedAt(const QString& winPath) const {
    struct stat status {};
    stat(QFile::encodeName(machine.host(winPath)).constData(), &status);
    return status.st_mtim;
}

QStringList FileOperationTest::entries(const QString& winFolder) const {
    // Hidden and system entries are included and "." and ".." are left out. Sorting by name lets
    // results be compared with ordered lists.
    return QDir(machine.host(winFolder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

FileOperationTest::Outcome FileOperationTest::run(quint32 func, const QStringList& from,
                                                  const QStringList& to, quint16 flags) {
    // Each path is followed by a NUL and the list ends with one more NUL, so {"a", "b"} becomes
    // "a\0b\0\0".
    const auto list = [](const QStringList& paths) {
        QString text;
        for (const QString& path : paths) {
            text += path + QChar(0);
        }
        return text + QChar(0);
    };
    platform::SHFILEOPSTRUCT operation;
    operation.wFunc = func;
    operation.pFrom = list(from);
    // No destinations give a null string rather than a list holding only the final NUL.
    operation.pTo = to.isEmpty() ? QString() : list(to);
    operation.fFlags = flags;
    const int result = platform::SHFileOperation(operation);
    return {result, operation.fAnyOperationsAborted != 0};
}

// Byte i is tag + i % 251, so tag 'a' gives "abc..." and returns to 'a' at byte 251.
QByteArray FileOperationTest::song(char tag, qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = char(tag + i % 251);
    }
    return bytes;
}
