/*
 * Hands the record to the platform's shell file operation and returns its result unchanged.
 */
#include "tunewright/device/mdlfilesystem.h"

#include "platform/files/shfileoperation.h"

int ShellFileOperation(platform::SHFILEOPSTRUCT& operation) {
    return platform::SHFileOperation(operation);
}
