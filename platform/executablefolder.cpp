/*
 * A function-local static holds an override folder; while it is empty the application's own folder
 * is answered.
 */
#include "platform/executablefolder.h"

#include <QCoreApplication>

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

}  // namespace platform
