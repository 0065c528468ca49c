#pragma once

#include <QString>

namespace platform {

// The folder of the program's file, where the libraries delivered with it lie.
QString programFolder();
// Makes programFolder() answer this folder (a test's program folder); empty: the real one.
void setProgramFolder(const QString& folder);

}  // namespace platform
