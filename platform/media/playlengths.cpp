#include "platform/media/playlengths.h"

#include <QThreadPool>
#include <utility>

#include "platform/media/mpegfacts.h"

namespace platform {

namespace {
// Enough to cover the decoder set-ups while the caller opens the next files; more would compete
// with the rest of the desktop for little.
constexpr int MaxHelpers = 3;
}  // namespace

PlayLengthReads::PlayLengthReads(std::vector<std::optional<ReadOnlyFile>> files)
    : files_(std::move(files)), lengths_(files_.size()) {
    while (helpers_ < MaxHelpers && std::size_t(helpers_) < files_.size() &&
           QThreadPool::globalInstance()->tryStart([this] {
               readRemaining();
               finished_.release();
           })) {
        ++helpers_;
    }
}

PlayLengthReads::~PlayLengthReads() {
    lengths();
}

const std::vector<std::optional<double>>& PlayLengthReads::lengths() {
    readRemaining();
    finished_.acquire(std::exchange(helpers_, 0));
    return lengths_;
}

void PlayLengthReads::readRemaining() {
    for (std::size_t i = next_++; i < files_.size(); i = next_++) {
        if (files_[i]) {
            lengths_[i] = readPlayLength(*files_[i]);
            files_[i].reset();  // closed on the thread that read it
        }
    }
}

}  // namespace platform
