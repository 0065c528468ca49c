/*
 * Implements RegKey over Registry. Lookups use the cached tree from Registry::read(). Each change
 * runs inside Registry::write, so it is checked against the file as read under its lock. A key is
 * a hive-first list of names, and every subKey string goes through RegTree::splitPath first.
 */
#include "platform/registry/regkey.h"

#include "platform/machine/machine.h"
#include "platform/registry/registry.h"

namespace platform {

using Change = Registry::Change;

std::optional<QStringList> RegKey::below(const QString& subKey) const {
    const std::optional<QStringList> sub = RegTree::splitPath(subKey);
    if (!sub) {
        return std::nullopt;
    }
    // With path_ {HKEY_LOCAL_MACHINE, SOFTWARE} and "A\B", gives {HKEY_LOCAL_MACHINE, SOFTWARE, A,
    // B}.
    return path_ + *sub;
}

// A hive is always there; a key found on this desktop counts as there for a writer too.
bool RegKey::existsIn(const RegTree& file) const {
    // A one-name path is a hive; the found keys count because the file never holds them unless
    // written there.
    return path_.size() == 1 || file.find(path_) != nullptr ||
           Registry::found().find(path_) != nullptr;
}

const RegTree::Key* RegKey::find() const {
    return Registry::read()->find(path_);
}

std::optional<RegKey> RegKey::open(const QString& subKey, Access access) const {
    const std::optional<QStringList> path = below(subKey);
    // Existence is checked only now; later calls look the key up again.
    if (!path || Registry::read()->find(*path) == nullptr) {
        return std::nullopt;
    }
    return RegKey(*path, access);
}

std::optional<RegKey> RegKey::create(const QString& subKey) const {
    const std::optional<QStringList> path = below(subKey);
    // All three checks come before the file is locked.
    if (access_ != Access::Write || !path || !RegTree::isWritableKeyPath(*path)) {
        return std::nullopt;
    }
    const bool made = Registry::write([&](RegTree& file) {
        // The key under which the new one is made must still exist when the file is read under the
        // lock.
        if (!existsIn(file)) {
            return Change::Failed;
        }
        const bool there = file.find(*path) != nullptr;
        // findOrAdd also adds every missing key between this one and the new one.
        file.findOrAdd(*path);
        // A key already there leaves the file untouched, and create still returns it.
        return there ? Change::Unchanged : Change::Changed;
    });
    if (!made) {
        return std::nullopt;
    }
    return RegKey(*path, Access::Write);
}

bool RegKey::deleteKey(const QString& subKey) const {
    const std::optional<QStringList> path = below(subKey);
    // Equal lengths mean subKey named this key itself (""), which is not deleted through itself.
    if (access_ != Access::Write || !path || path->size() == path_.size()) {
        return false;
    }
    return Registry::write(
        [&](RegTree& file) { return file.remove(*path) ? Change::Changed : Change::Failed; });
}

std::optional<QString> RegKey::subKeyName(int index) const {
    const std::shared_ptr<const RegTree> tree = Registry::read();
    const RegTree::Key* key = tree->find(path_);
    // Negative or past-the-end indexes give nothing.
    if (key == nullptr || index < 0 || size_t(index) >= key->subKeys.size()) {
        return std::nullopt;
    }
    return key->subKeys[size_t(index)].name;
}

std::optional<RegValue> RegKey::value(const QString& name, qsizetype bufferSize) const {
    const std::shared_ptr<const RegTree> tree = Registry::read();
    const RegTree::Key* key = tree->find(path_);
    const RegValue* value = key != nullptr ? key->value(name) : nullptr;
    // With bufferSize 5 and ansiData of 6 bytes, the call gives nothing; kAnySize skips the size
    // check.
    if (value == nullptr ||
        (bufferSize != kAnySize &&
         value->ansiData(Machine::current().ansiCodePage()).size() > bufferSize)) {
        return std::nullopt;
    }
    return *value;
}

bool RegKey::setValue(const QString& name, const RegValue& value) const {
    // Checked before locking, so a refused value never touches the file.
    if (access_ != Access::Write || !RegTree::isWritableValue(name, value)) {
        return false;
    }
    return Registry::write([&](RegTree& file) {
        if (!existsIn(file)) {
            return Change::Failed;
        }
        // findOrAdd puts a found-only key into the file the first time a value is set on it; an
        // identical value leaves the file unrewritten.
        return file.findOrAdd(path_).setValue(name, value) ? Change::Changed : Change::Unchanged;
    });
}

bool RegKey::deleteValue(const QString& name) const {
    if (access_ != Access::Write) {
        return false;
    }
    return Registry::write([&](RegTree& file) {
        RegTree::Key* key = file.find(path_);
        // A key or value that is missing fails, and nothing is rewritten.
        return key != nullptr && key->removeValue(name) ? Change::Changed : Change::Failed;
    });
}

}  // namespace platform
