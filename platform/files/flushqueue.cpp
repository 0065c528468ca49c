#include "platform/files/flushqueue.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

FlushQueue::~FlushQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void FlushQueue::add(int fd) {
    // Only a hint, which some file systems do not take: the flush writes what it left.
    sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    Flush flush{UniqueFd(fcntl(fd, F_DUPFD_CLOEXEC, 0)), std::nullopt};
    if (!flush.fd.isOpen()) {
        flush.error = errno;
    } else if (!thread_.joinable()) {
        try {
            thread_ = std::thread(&FlushQueue::work, this);
        } catch (const std::system_error&) {
            // Short of threads, the caller waits for the flush as before.
            flush.error = fsync(flush.fd.get()) == 0 ? 0 : errno;
        }
    }
    {
        const std::lock_guard lock(mutex_);
        flushes_.push_back(std::move(flush));
    }
    changed_.notify_all();
}

int FlushQueue::take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return flushes_.front().error.has_value(); });
    const int error = *flushes_.front().error;
    flushes_.pop_front();
    begun_ = begun_ > 0 ? begun_ - 1 : 0;
    return error;
}

void FlushQueue::clear() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !flushing_; });
    flushes_.clear();
    begun_ = 0;
}

void FlushQueue::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || begun_ < flushes_.size(); });
        if (stopping_) {
            return;
        }
        // Stays in place while the lock is let go: only those before it leave meanwhile, and
        // clear() waits for it.
        Flush& flush = flushes_[begun_++];
        if (flush.error) {
            continue;
        }
        flushing_ = true;
        const int fd = flush.fd.get();
        lock.unlock();
        const int error = fsync(fd) == 0 ? 0 : errno;
        lock.lock();
        flush.error = error;
        flushing_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
