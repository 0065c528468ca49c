#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/registry/regkey.h"
#include "platform/registry/regtree.h"
#include "platform/registry/regvalue.h"

namespace platform {

// The machine's registry: registry.reg in the machine folder (REGEDIT4 text, see RegText), and
// the disk keys the layer finds on this desktop for one run, which are never written.
// Readers take the file as it stands; writers lock it and replace it whole through a
// temporary file, so the three programs never see half a file.
class Registry {
public:
    // HKEY_LOCAL_MACHINE, open for writing as a machine's administrator has it.
    static RegKey localMachine();

    static QString filePath();
    // The registry as it stands now; read again only when registry.reg has changed.
    static std::shared_ptr<const RegTree> read();
    // The keys found on this desktop for this run.
    static RegTree found();

    enum class Change { Failed, Unchanged, Changed };
    // Under the file's lock: reads registry.reg afresh, lets change() alter it, and when it
    // reports a change writes the file anew. False when change() fails or the file cannot be
    // read or written.
    static bool write(const std::function<Change(RegTree&)>& change);
};

}  // namespace platform
