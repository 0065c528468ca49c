#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/registry/regtree.h"
#include "platform/registry/regvalue.h"

namespace platform {

// An open key of the machine's registry (see Registry). Each call sees the registry as it
// stands at that moment; a key deleted meanwhile fails every call. Keys opened for reading
// never lock or rewrite registry.reg.
class RegKey {
public:
    enum class Access { Read, Write };
    static constexpr qsizetype kAnySize = -1;

    RegKey(QStringList path, Access access) : path_(std::move(path)), access_(access) {}

    // The key's path from its hive on ("HKEY_LOCAL_MACHINE\SYSTEM\..."), in the caller's case.
    QString path() const { return path_.join(u'\\'); }
    Access access() const { return access_; }

    // RegOpenKeyEx: a key below this one ("A\B", a trailing "\" ignored, "" this key again);
    // nothing when it is not there or the path has an empty name in it.
    std::optional<RegKey> open(const QString& subKey, Access access = Access::Read) const;
    // RegCreateKeyEx: the key, made with the keys on its way where missing, opened for
    // writing; nothing when this key is read-only, the path is beyond the registry's limits
    // (see RegTree) or registry.reg cannot be written.
    std::optional<RegKey> create(const QString& subKey) const;
    // RegDeleteKey: a key below this one that has no subkeys.
    bool deleteKey(const QString& subKey) const;
    // RegEnumKey: the name of the subkey at the index, in the registry's order (sorted by
    // upper-cased name); nothing past the last.
    std::optional<QString> subKeyName(int index) const;

    // RegQueryValueEx ("" is the default value): nothing when the value is missing or when its
    // data, as a program of the machine's ANSI code page receives it (text recoded, with its
    // NUL), would not fit in bufferSize bytes.
    std::optional<RegValue> value(const QString& name, qsizetype bufferSize = kAnySize) const;
    // RegSetValueEx; false on a read-only key, or a name or data beyond the registry's limits.
    bool setValue(const QString& name, const RegValue& value) const;
    // RegDeleteValue; false when the value is not there.
    bool deleteValue(const QString& name) const;

private:
    std::optional<QStringList> below(const QString& subKey) const;
    bool existsIn(const RegTree& file) const;
    const RegTree::Key* find() const;

    QStringList path_;
    Access access_;
};

}  // namespace platform
