#pragma once

#include <QHashFunctions>
#include <QString>
#include <utility>

namespace platform {

// A path as the key of a hash table, with its hash worked out once. Thousands of paths of one
// length share long beginnings: the table's search compares their hashes, and reads the text of
// one only when they agree.
struct HashedPath {
    explicit HashedPath(QString text) : hash(qHash(text)), path(std::move(text)) {}

    friend bool operator==(const HashedPath& a, const HashedPath& b) noexcept {
        return a.hash == b.hash && a.path == b.path;
    }
    friend size_t qHash(const HashedPath& key, size_t seed) noexcept { return key.hash ^ seed; }

    size_t hash;
    QString path;
};

}  // namespace platform
