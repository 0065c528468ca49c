/*
 * Maps a drive-letter path to its host file and names its MIME type with QMimeDatabase; folders
 * and unmapped paths give nothing.
 */
#include "platform/files/shellfileinfo.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include "platform/files/winfiles.h"

namespace platform {

std::optional<QString> shellFileType(const QString& winPath) {
    const std::optional<QString> host = files::hostPath(winPath);
    if (!host || !QFileInfo(*host).isFile()) {
        return std::nullopt;
    }
    return QMimeDatabase().mimeTypeForFile(*host).name();
}

}  // namespace platform
