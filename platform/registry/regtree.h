#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/registry/regvalue.h"

namespace platform {

// The keys of a registry in memory. Key and value names compare without regard to case and
// keep the case they were made with; subkeys are held sorted by their upper-cased names, the
// order in which the registry lists them.
class RegTree {
public:
    // A value, or a line of the file that is kept as it was written (a comment, or a line the
    // reader could not take), in file order.
    struct Entry {
        QString name;
        RegValue value;
        QByteArray verbatim;  // not empty for a kept line
    };

    struct Key {
        QString name;
        QList<Entry> entries;
        // What followed a key header the reader could not take, kept after this key's entries.
        QList<QByteArray> orphans;
        std::vector<Key> subKeys;

        const Key* subKey(const QString& subKeyName) const;
        Key& subKeyOrAdd(const QString& subKeyName);
        const RegValue* value(const QString& valueName) const;
        // Replaces the value of that name where it stands (keeping its name's case) or appends
        // it; false when nothing changed.
        bool setValue(const QString& valueName, const RegValue& value);
        bool removeValue(const QString& valueName);
    };

    // A key path below a key: components split at "\", one trailing "\" ignored ("" is the key
    // itself); nothing for an empty component elsewhere.
    static std::optional<QStringList> splitPath(const QString& path);
    // Whether a name can be a key or value name in the file (no line break in it).
    static bool isWritableName(const QString& name);
    // The system's own limits: a key name of 255 characters, a value name of 16,383, a key 512
    // levels deep (its hive the first). Value data is held to 1 MB, a guard for the file (the
    // system takes more, but advises keeping large data in files). Beyond them a key or value
    // is neither made nor read from the file, so nothing can swell it.
    static constexpr qsizetype MaxKeyNameLength = 255;
    static constexpr qsizetype MaxValueNameLength = 16383;
    static constexpr qsizetype MaxDepth = 512;
    static constexpr qsizetype MaxDataSize = 1024 * 1024;
    // Whether a key of that path, from its hive on, can be made: within the limits and with
    // writable names.
    static bool isWritableKeyPath(const QStringList& path);
    // Whether a value of that name and data can be set.
    static bool isWritableValue(const QString& name, const RegValue& value);

    const Key* find(const QStringList& path) const;
    Key* find(const QStringList& path);
    Key& findOrAdd(const QStringList& path);
    // Removes a key that has no subkeys; its orphaned lines go to its parent.
    bool remove(const QStringList& path);
    // Adds the keys and values of the other tree that this one lacks.
    void merge(const RegTree& other);

    Key root;                    // its subkeys are the hives (HKEY_LOCAL_MACHINE, ...)
    QList<QByteArray> preamble;  // lines before the first key
};

}  // namespace platform
