/*
 * Looks up and edits the in-memory key tree. Every name match ignores case, and subkey lookup
 * binary-searches the sorted subKeys by upper-cased name, so subKeyOrAdd inserts at the found
 * position to keep that order. Value lookup, change and removal all skip entries holding a kept
 * verbatim line, so those stay where the reader put them. Paths from splitPath are walked from
 * root one component at a time.
 */
#include "platform/registry/regtree.h"

#include <algorithm>

namespace platform {

namespace {

using Key = RegTree::Key;

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Each stored name is upper-cased at every comparison, so the search is valid only while subKeys
// stays ordered by upper-cased names.
std::vector<Key>::const_iterator lowerBound(const std::vector<Key>& keys, const QString& upper) {
    return std::lower_bound(keys.begin(), keys.end(), upper,
                            [](const Key& k, const QString& u) { return k.name.toUpper() < u; });
}

// Only real values the target lacks are copied, not kept lines or orphans. Subkeys recurse through
// subKeyOrAdd, so an existing subkey keeps its own name's case.
void mergeKey(Key& into, const Key& from) {
    for (const RegTree::Entry& e : from.entries) {
        if (e.verbatim.isEmpty() && !into.value(e.name)) {
            into.entries.append(e);
        }
    }
    for (const Key& sub : from.subKeys) {
        mergeKey(into.subKeyOrAdd(sub.name), sub);
    }
}

}  // namespace

const Key* Key::subKey(const QString& subKeyName) const {
    const QString upper = subKeyName.toUpper();
    const auto it = lowerBound(subKeys, upper);
    // The key found is a match only when equal: "software" finds "Software", since both upper-case
    // to "SOFTWARE".
    return it != subKeys.end() && it->name.toUpper() == upper ? &*it : nullptr;
}

Key& Key::subKeyOrAdd(const QString& subKeyName) {
    const QString upper = subKeyName.toUpper();
    const auto it = subKeys.begin() + (lowerBound(subKeys, upper) - subKeys.cbegin());
    if (it != subKeys.end() && it->name.toUpper() == upper) {
        return *it;
    }
    Key key;
    key.name = subKeyName;
    return *subKeys.insert(it, std::move(key));
}

const RegValue* Key::value(const QString& valueName) const {
    for (const RegTree::Entry& e : entries) {
        if (e.verbatim.isEmpty() && same(e.name, valueName)) {
            return &e.value;
        }
    }
    return nullptr;
}

bool Key::setValue(const QString& valueName, const RegValue& newValue) {
    for (RegTree::Entry& e : entries) {
        if (e.verbatim.isEmpty() && same(e.name, valueName)) {
            // Compared before assigning, so the caller learns whether the type or data actually
            // differed.
            const bool changed = !(e.value == newValue);
            e.value = newValue;
            return changed;
        }
    }
    entries.append({valueName, newValue, {}});
    return true;
}

bool Key::removeValue(const QString& valueName) {
    // Every matching entry is removed, duplicates read from the file included; true when at least
    // one was.
    return entries.removeIf([&](const RegTree::Entry& e) {
        return e.verbatim.isEmpty() && same(e.name, valueName);
    }) > 0;
}

std::optional<QStringList> RegTree::splitPath(const QString& path) {
    QStringList parts = path.split(u'\\');
    // A trailing "\" leaves an empty last part: "A\B\" gives A, B, and "" gives an empty list, the
    // key itself.
    if (parts.last().isEmpty()) {
        parts.removeLast();
    }
    // An empty part elsewhere, as in "A\\B", rejects the whole path.
    if (parts.contains(QString())) {
        return std::nullopt;
    }
    return parts;
}

bool RegTree::isWritableName(const QString& name) {
    return !name.contains(u'\n') && !name.contains(u'\r');
}

bool RegTree::isWritableKeyPath(const QStringList& path) {
    return path.size() <= MaxDepth && std::all_of(path.begin(), path.end(), [](const QString& n) {
               return n.size() <= MaxKeyNameLength && isWritableName(n);
           });
}

bool RegTree::isWritableValue(const QString& name, const RegValue& value) {
    return name.size() <= MaxValueNameLength && isWritableName(name) &&
           value.data.size() <= MaxDataSize;
}

const Key* RegTree::find(const QStringList& path) const {
    const Key* key = &root;
    for (const QString& name : path) {
        key = key->subKey(name);
        if (key == nullptr) {
            return nullptr;
        }
    }
    return key;
}

Key* RegTree::find(const QStringList& path) {
    return const_cast<Key*>(std::as_const(*this).find(path));
}

Key& RegTree::findOrAdd(const QStringList& path) {
    Key* key = &root;
    for (const QString& name : path) {
        key = &key->subKeyOrAdd(name);
    }
    return *key;
}

bool RegTree::remove(const QStringList& path) {
    if (path.isEmpty()) {
        return false;
    }
    Key* parent = find(path.first(path.size() - 1));
    const Key* key = parent != nullptr ? parent->subKey(path.last()) : nullptr;
    if (key == nullptr || !key->subKeys.empty()) {
        return false;
    }
    // Orphans move before the erase, because erasing invalidates key; its index is its offset in
    // the vector.
    parent->orphans += key->orphans;
    parent->subKeys.erase(parent->subKeys.begin() + (key - parent->subKeys.data()));
    return true;
}

void RegTree::merge(const RegTree& other) {
    mergeKey(root, other.root);
}

}  // namespace platform
