#pragma once

#include <QString>

namespace platform {

// The folder of the program file, where what the program ships lies beside it: the
// executable's folder, never the working folder; no trailing "/".
QString appFolder();
// Makes appFolder() answer the given folder (a test's own); empty: the executable's folder again.
void setAppFolder(const QString& folder);

}  // namespace platform
