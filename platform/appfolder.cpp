/*
 * Answers the folder set through setAppFolder while it is non-empty, else the executable's folder
 * from QCoreApplication.
 */
#include "platform/appfolder.h"

#include <QCoreApplication>

namespace platform {

namespace {

QString& chosenFolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString appFolder() {
    return chosenFolder().isEmpty() ? QCoreApplication::applicationDirPath() : chosenFolder();
}

void setAppFolder(const QString& folder) {
    chosenFolder() = folder;
}

}  // namespace platform
