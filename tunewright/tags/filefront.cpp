#include "tunewright/tags/filefront.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/winfiles.h"

namespace {

bool writeInPlace(const QString& path, const QByteArray& front) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) &&
           file.write(front) == front.size() && file.flush();
}

bool copyRest(QFile& from, QSaveFile& to) {
    constexpr qint64 kChunk = 1 << 20;
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(kChunk);
        if (chunk.isEmpty() || to.write(chunk) != chunk.size()) {
            return false;
        }
    }
    return true;
}

bool writeCopy(const QString& path, qint64 oldLength, const QByteArray& front) {
    QFile from(path);
    if (!from.open(QIODevice::ReadOnly) || from.size() < oldLength || !from.seek(oldLength)) {
        return false;
    }
    const unsigned attributes = platform::files::attributes(path);
    QSaveFile to(path);
    if (!to.open(QIODevice::WriteOnly) || to.write(front) != front.size() || !copyRest(from, to) ||
        !to.commit()) {
        return false;
    }
    // The copy took the permissions; attributes kept beside them went with the old file.
    if (platform::files::attributes(path) != attributes) {
        platform::files::setAttributes(path, attributes);
    }
    return true;
}

}  // namespace

bool ReplaceFileFront(const QString& winPath, qint64 oldLength, const QByteArray& front) {
    const std::optional<QString> host = platform::files::hostPath(winPath);
    // A link within the drive stays a link: the file it leads to is the one written.
    const QString path = host ? QFileInfo(*host).canonicalFilePath() : QString();
    if (path.isEmpty()) {
        return false;
    }
    return front.size() == oldLength ? writeInPlace(path, front)
                                     : writeCopy(path, oldLength, front);
}
