#pragma once

#include "platform/files/shfileopstruct.h"

// Runs the record's copy, move or delete as one shell file operation. Returns 0 when it ran
// (fAnyOperationsAborted tells whether the user stopped part of it), else the error the user
// has been shown. The paths go as they are: a name the ANSI code page cannot hold still copies.
int ShellFileOperation(platform::SHFILEOPSTRUCT& operation);
