#pragma once

#include <QSemaphore>
#include <atomic>
#include <optional>
#include <vector>

#include "platform/files/readonlyfile.h"

namespace platform {

// The play lengths of open files, as readPlayLength gives each, read on a few idle threads of
// the pool while the caller goes on: each file costs the library a decoder set-up that outweighs
// reading it. Whatever the helpers have not read when the caller asks is read on its thread.
class PlayLengthReads {
public:
    // Starts reading; a file that did not open gets no length.
    explicit PlayLengthReads(std::vector<std::optional<ReadOnlyFile>> files);
    ~PlayLengthReads();
    PlayLengthReads(const PlayLengthReads&) = delete;
    PlayLengthReads& operator=(const PlayLengthReads&) = delete;

    // The lengths in the files' order, once all are read.
    const std::vector<std::optional<double>>& lengths();

private:
    void readRemaining();

    std::vector<std::optional<ReadOnlyFile>> files_;  // each closed once read
    std::vector<std::optional<double>> lengths_;
    std::atomic<std::size_t> next_ = 0;
    QSemaphore finished_;
    int helpers_ = 0;
};

}  // namespace platform
