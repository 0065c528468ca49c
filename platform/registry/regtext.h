#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "platform/registry/regtree.h"

namespace platform {

// The REGEDIT4 text of registry.reg: "[HKEY_LOCAL_MACHINE\...]" headers, "Name"="text" (with
// \\ and \" escapes), @= for a key's default value, dword:0000000f, hex:01,02 and typed
// hex(n):... values, hex lists continued from a line ending in "\" onto indented lines. The
// file is UTF-8, so the bytes of hex(1), hex(2) and hex(7) values are UTF-8 text with their NULs.
class RegText {
public:
    // Never fails: comments and lines it cannot take are kept to be written back as they were.
    static RegTree parse(QByteArrayView text);
    // The whole file: keys depth first, each in the registry's order, every key with its header.
    static QByteArray write(const RegTree& tree);
};

}  // namespace platform
