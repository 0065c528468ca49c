#pragma once

#include <QString>

#include "platform/files/uniquefd.h"

namespace platform {

// The folder of the program's file, where what it ships lies (libraries, the help file).
QString executableFolder();
// Makes executableFolder() answer this folder (a test's program folder); empty: the real one.
void setExecutableFolder(const QString& folder);
// The file of that name (matched without regard to case) in that folder, opened read-only; not
// open when there is none.
UniqueFd openShipped(const QString& name);

}  // namespace platform
