#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace platform::files {

// A host folder's entries as the kernel listed them: each name with the type the listing told,
// "." and ".." left out. They stay in the kernel's own records, so a folder costs one
// allocation however many entries it has.
class FolderEntries {
public:
    struct Entry {
        QByteArrayView name;  // ends in a NUL byte, which the view leaves out
        unsigned char type;   // DT_REG, DT_DIR, DT_LNK, DT_UNKNOWN...
    };

    class Iterator {
    public:
        Iterator(const QByteArray& records, qsizetype at);
        Entry operator*() const;
        // The entry's type alone: its name's length is not counted.
        unsigned char type() const;
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        void skipDots();

        const QByteArray* records_;
        qsizetype at_;
    };

    // Reads the folder open at fd from its start; nothing when it cannot be read.
    static std::optional<FolderEntries> read(int fd);

    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }
    Iterator begin() const { return Iterator(records_, 0); }
    Iterator end() const { return Iterator(records_, records_.size()); }

private:
    dev_t device_ = 0;
    ino_t inode_ = 0;
    QByteArray records_;
};

}  // namespace platform::files
