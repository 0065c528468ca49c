#include "tunewright/device/subkeynames.h"

#include "platform/registry/registry.h"

// Lists a registry key's subkey names by asking for them one index at a time.
QStringList SubKeyNames(const QString& keyPath) {
    QStringList names;
    const std::optional<platform::RegKey> key = platform::Registry::localMachine().open(keyPath);
    if (!key) {
        return names;
    }
    for (int index = 0;; ++index) {
        const std::optional<QString> name = key->subKeyName(index);
        // Indices count up from 0 until the key gives no name at an index.
        if (!name) {
            return names;
        }
        names.append(*name);
    }
}
