#include "platform/ui/qtopener.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/files/winfiles.h"

namespace platform {

bool QtOpener::open(const QString& winPath) {
    // A file URL, never a command line: the name cannot be read as anything but a file.
    const std::optional<QString> host = files::hostPath(winPath);
    return host && QDesktopServices::openUrl(QUrl::fromLocalFile(*host));
}

}  // namespace platform
