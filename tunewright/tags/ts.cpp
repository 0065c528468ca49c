#include "tunewright/tags/ts.h"

#include <QDir>

#include "platform/files/winattributes.h"
#include "platform/files/winfiles.h"

namespace ts {

bool FileExists(const QString& path) {
    return platform::files::openRead(path) != nullptr;
}

QString TrimChars(QString s, const QString& chars, Qt::CaseSensitivity compare) {
    while (!s.isEmpty() && chars.contains(s.front(), compare)) {
        s.remove(0, 1);
    }
    while (!s.isEmpty() && chars.contains(s.back(), compare)) {
        s.chop(1);
    }
    return s;
}

QString GetTempDir() {
    // Empty when the folder is not there.
    QString folder = QDir::tempPath();
    if (!folder.isEmpty() && !folder.endsWith(u'/')) {
        folder += u'/';
    }
    return folder;
}

std::unique_ptr<QTemporaryFile> GetTempFile(const QString& prefix) {
    const QString folder = GetTempDir();
    if (folder.isEmpty()) {
        return nullptr;
    }
    const QString start = prefix.leftJustified(3, u'_', true);
    auto file = std::make_unique<QTemporaryFile>(folder + start + QStringLiteral("XXXXXX"));
    if (!file->open()) {
        return nullptr;
    }
    file->close();
    return file;
}

bool ClearFileAttribute(const QString& path, unsigned attr) {
    // On the file the checked walk opens, never on whatever its path names a moment later.
    return platform::files::setAttributesAt(path, 0, attr);
}

}  // namespace ts
