#include "platform/ui/qtopener.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/files/winfiles.h"

namespace platform {

void QtOpener::open(const QString& winPath) {
    // A file URL, never a command line: the name cannot be read as anything but a file.
    if (const std::optional<QString> host = files::hostPath(winPath)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(*host));
    }
}

}  // namespace platform
