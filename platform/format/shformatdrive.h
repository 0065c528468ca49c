#pragma once

#include <QtGlobal>

namespace platform {

// The shell's format dialog for a drive by its number (0 A:, 4 E:). options is the quick-format
// preference in the family's own code (the NT family's quick is 1, the other families' 0), as
// the dialog's "Quick format" box starts. Returns when the user has closed the dialog.
void SHFormatDrive(quint32 drive, quint32 options);

}  // namespace platform
