#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <utility>

namespace platform {

// A path, or its end from an index on (a file's name in its path), as the key of a hash table,
// with its hash worked out once. Thousands of paths of one length share long beginnings: the
// table's search compares their hashes, and reads the text of one only when they agree. The key
// shares the text it is made of: no copy of it is made.
struct HashedPath {
    explicit HashedPath(QString whole, qsizetype start = 0)
        : hash(qHash(QStringView(whole).sliced(start))), text(std::move(whole)), from(start) {}

    QStringView path() const noexcept { return QStringView(text).sliced(from); }

    friend bool operator==(const HashedPath& a, const HashedPath& b) noexcept {
        return a.hash == b.hash && a.path() == b.path();
    }
    friend size_t qHash(const HashedPath& key, size_t seed) noexcept { return key.hash ^ seed; }

    size_t hash;
    QString text;
    qsizetype from;
};

}  // namespace platform
