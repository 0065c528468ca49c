#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/files/uniquefd.h"

namespace platform {

// Files flushed one after another on a thread of the queue's own, in the order given, so that
// the disk writes one file back while its caller writes the next. The caller takes each outcome
// in the same order.
class FlushQueue {
public:
    FlushQueue() = default;
    FlushQueue(const FlushQueue&) = delete;
    FlushQueue& operator=(const FlushQueue&) = delete;
    // Waits for the flush under way; those not begun are dropped.
    ~FlushQueue();

    // Starts the file's write-back and queues its flush, through a handle of the queue's own.
    void add(int fd);
    // The oldest outcome not yet taken, once its flush has ended: 0, or the errno of its
    // failure.
    int take();
    // Drops every outcome not taken, once the flush under way has ended.
    void clear();

private:
    struct Flush {
        UniqueFd fd;
        std::optional<int> error;
    };

    void work();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Flush> flushes_;
    std::size_t begun_ = 0;  // the oldest flushes, under way or ended
    bool flushing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
