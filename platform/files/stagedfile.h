#pragma once

#include <QByteArray>
#include <optional>

#include "platform/files/fileslot.h"
#include "platform/files/uniquefd.h"

namespace platform {

// The new content of a file slot, written under a temporary name in the slot's folder. It
// takes the slot's name only when committed and is removed if it never is, so no file is ever
// seen half written and a file replaced is replaced whole. The slot must outlive it.
class StagedFile {
public:
    // An empty file beside the slot's entry, locked while it lives; nothing (errno set) when
    // none can be made. Staged files that a dead process left in the folder (ours by their
    // name, and no longer locked) are removed first.
    static std::optional<StagedFile> create(const FileSlot& slot);

    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&&) = delete;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    int handle() const { return fd_.get(); }
    // Gives the content the slot's name, replacing what is there. With flush the content and
    // the name are on the disk before it returns: for a file that replaces another or whose
    // source is removed next. False with errno set when it failed: the staged content is gone
    // then, unless only the last flush of the folder failed.
    bool commit(bool flush);

private:
    StagedFile(const FileSlot& slot, QByteArray temporary, UniqueFd fd)
        : slot_(slot), temporary_(std::move(temporary)), fd_(std::move(fd)) {}
    void discard();

    const FileSlot& slot_;
    QByteArray temporary_;  // empty once committed or discarded
    UniqueFd fd_;
};

}  // namespace platform
