/*
 * Answers the application's folder unless a non-empty folder was set, which then wins until it is
 * set back to empty.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>

namespace platform {

namespace {
QString& chosen() {
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder() {
    return chosen().isEmpty() ? QCoreApplication::applicationDirPath() : chosen();
}

void setProgramFolder(const QString& folder) {
    chosen() = folder;
}

}  // namespace platform
