#include "platform/media/playlengths.h"

#include <QSemaphore>
#include <QThreadPool>
#include <atomic>

#include "platform/media/mpegfacts.h"

namespace platform {

namespace {
// Enough to cover the decoder set-ups while this thread opens the next files; more would
// compete with the rest of the desktop for little.
constexpr int MaxHelpers = 3;
}  // namespace

std::vector<std::optional<double>> readPlayLengths(const std::vector<const ReadOnlyFile*>& files) {
    std::vector<std::optional<double>> lengths(files.size());
    std::atomic<std::size_t> next = 0;
    const auto readRemaining = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            if (files[i] != nullptr) {
                lengths[i] = readPlayLength(*files[i]);
            }
        }
    };
    QSemaphore finished;
    int helpers = 0;
    while (helpers < MaxHelpers && std::size_t(helpers) + 1 < files.size() &&
           QThreadPool::globalInstance()->tryStart([&] {
               readRemaining();
               finished.release();
           })) {
        ++helpers;
    }
    readRemaining();
    finished.acquire(helpers);
    return lengths;
}

}  // namespace platform
