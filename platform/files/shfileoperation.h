#pragma once

#include "platform/files/shfileopstruct.h"

namespace platform {

// Copies, moves or deletes the files of the record in one operation, asking the user through
// the prompts (replacing a file, making a missing folder, deleting) as the flags allow, with a
// progress window that can cancel it. Returns 0 when the operation ran (fAnyOperationsAborted
// tells whether the user stopped part of it), else an error that the user has been shown.
// Files done before an error or Cancel stay done; the file being worked on is left whole.
int SHFileOperation(SHFILEOPSTRUCT& operation);

}  // namespace platform
