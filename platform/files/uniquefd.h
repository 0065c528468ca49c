/*
 * Owns one descriptor and closes it on destruction when it is not negative. A move construction
 * leaves the source at -1, and a move assignment swaps, so the source closes the old descriptor.
 * Copying is deleted, so no descriptor is closed twice.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

// A file descriptor of one owner, closed when the owner goes.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace platform
