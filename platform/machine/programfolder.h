#pragma once

#include <QString>

namespace platform {

// The folder where the programs keep what they write for themselves (settings, work files):
// machine.ini's [Folders] Program, a drive-letter path without a trailing backslash;
// C:\.config\tunewright when it names none. What the programs ship stays beside the executable.
QString programFolder();

}  // namespace platform
