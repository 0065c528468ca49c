#pragma once

#include <QString>

namespace platform {

// The folder of the program's file, where what it ships lies (libraries, the help file).
QString executableFolder();
// Makes executableFolder() answer this folder (a test's program folder); empty: the real one.
void setExecutableFolder(const QString& folder);

}  // namespace platform
