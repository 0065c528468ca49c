#include "tunewright/device/mdlfilesystem.h"

#include "platform/shfileoperation.h"

int ShellFileOperation(platform::SHFILEOPSTRUCT& operation) {
    return platform::SHFileOperation(operation);
}
