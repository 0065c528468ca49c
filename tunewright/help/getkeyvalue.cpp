/*
 * Reads one registry text value through platform::RegKey, opening the key read-only and refusing
 * values of other types or over 1024 bytes.
 */
#include "tunewright/help/getkeyvalue.h"

namespace {

constexpr qsizetype KeyValSize = 1024;

}  // namespace

bool GetKeyValue(const platform::RegKey& KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal) {
    // Cleared first, so every false return leaves KeyVal empty.
    KeyVal.clear();
    const std::optional<platform::RegKey> hKey =
        KeyRoot.open(KeyName, platform::RegKey::Access::Read);
    if (!hKey) {
        return false;
    }
    const std::optional<platform::RegValue> value = hKey->value(SubKeyRef, KeyValSize);
    // A number or bytes would name no program.
    if (!value || value->type != platform::RegValue::Text) {
        return false;
    }
    KeyVal = *value->text();
    return true;
}
