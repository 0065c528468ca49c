/*
 * Answers the program's folder, or a folder set in its place while that setting is non-empty, and
 * opens a shipped file by searching the folder's entries, so a name written in any case finds the
 * file on a case-sensitive file system.
 */
#include "platform/process/executablefolder.h"

#include <fcntl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace platform {

namespace {
QString& chosen() {
    static QString folder;
    return folder;
}
}  // namespace

QString executableFolder() {
    return chosen().isEmpty() ? QCoreApplication::applicationDirPath() : chosen();
}

void setExecutableFolder(const QString& folder) {
    chosen() = folder;
}

UniqueFd openShipped(const QString& name) {
    const QDir folder(executableFolder());
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // The first entry the listing yields that matches wins; "Help.txt" and "HELP.TXT" side by
        // side open whichever comes first.
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return UniqueFd(open(QFile::encodeName(folder.filePath(entry)).constData(),
                                 O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        }
    }
    return UniqueFd();
}

}  // namespace platform
