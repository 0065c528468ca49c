/*
 * Hands out the title and version numbers that the build defines as TW_APP_ macros, unchanged.
 */
#include "tunewright/help/appinfo.h"

namespace App {

QString Title() {
    return QStringLiteral(TW_APP_TITLE);
}

int Major() {
    return TW_APP_MAJOR;
}

int Minor() {
    return TW_APP_MINOR;
}

int Revision() {
    return TW_APP_REVISION;
}

}  // namespace App
