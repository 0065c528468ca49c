/*
 * Moves bytes between open file descriptors: whole writes, gathered writes, reads and writes at an
 * offset, and a copy of a file's remaining content. Each loop retries a call that a signal
 * interrupted (EINTR) and goes on after a short result, so callers see only success or failure.
 * copyContent first copies in the kernel with copy_file_range and falls back to read and write
 * through a buffer of kPiece bytes only when the very first call is refused. After each piece it
 * reports the running total to the caller, which can stop the copy there.
 */
#include "platform/files/filecontent.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QByteArray>
#include <QVarLengthArray>
#include <cerrno>

namespace platform {

namespace {

// Large enough that a piece costs little next to its bytes, small enough that Cancel answers
// at once.
constexpr qsizetype kPiece = 1 << 20;

// The kernel refuses to copy between these files at all (not: it failed part-way).
bool refusedInKernel(int error) {
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

}  // namespace

bool writeAll(int fd, QByteArrayView bytes) {
    return writeAll(fd, {bytes});
}

bool writeAll(int fd, std::initializer_list<QByteArrayView> pieces) {
    // Only non-empty pieces get an iovec, so when every piece is empty writev is never called and
    // the result is true.
    QVarLengthArray<iovec, 4> left;
    for (QByteArrayView piece : pieces) {
        if (!piece.isEmpty()) {
            left.append({const_cast<char*>(piece.data()), size_t(piece.size())});
        }
    }
    qsizetype at = 0;
    while (at < left.size()) {
        const ssize_t written = writev(fd, left.data() + at, int(left.size() - at));
        // An interrupted call counts as zero bytes written, and the same iovecs are written again.
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // Past the pieces written whole, into the one written in part.
        size_t done = size_t(std::max<ssize_t>(written, 0));
        // With pieces of 10 and 5 bytes and a write of 12, the first piece is passed whole (2
        // left), and the second is moved on 2 bytes, leaving 3 to write.
        while (at < left.size() && done >= left[at].iov_len) {
            done -= left[at++].iov_len;
        }
        if (at < left.size()) {
            left[at].iov_base = static_cast<char*>(left[at].iov_base) + done;
            left[at].iov_len -= done;
        }
    }
    return true;
}

bool writeAllAt(int fd, QByteArrayView bytes, qint64 offset) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            pwrite(fd, bytes.data() + done, size_t(bytes.size() - done), offset + done);
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // As in writeAll, an interrupted pwrite adds nothing, and the same offset is tried again.
        done += std::max<ssize_t>(written, 0);
    }
    return true;
}

QByteArray readAllAt(int fd, qint64 offset, qint64 length) {
    // The buffer is sized for the full length up front and cut back to the bytes read, so a read
    // that ends early or fails returns only what came before.
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = pread(fd, bytes.data() + done, size_t(length - done), offset + done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

CopyEnd copyContent(int from, int to, const std::function<bool(qint64)>& carryOn) {
    // Hints the kernel that the source is read from start to end.
    posix_fadvise(from, 0, 0, POSIX_FADV_SEQUENTIAL);
    bool inKernel = true;
    QByteArray buffer;
    qint64 done = 0;
    for (;;) {
        ssize_t piece = 0;
        if (inKernel) {
            piece = copy_file_range(from, nullptr, to, nullptr, size_t(kPiece), 0);
            // Only a refusal before any byte was copied switches to the buffer; the same refusal
            // later falls through and ends the copy as Failed.
            if (piece < 0 && done == 0 && refusedInKernel(errno)) {
                inKernel = false;
                buffer.resize(kPiece);
                continue;
            }
        } else {
            // The buffer path writes each piece whole before reading the next; a failed write ends
            // the copy at once.
            piece = read(from, buffer.data(), size_t(buffer.size()));
            if (piece > 0 && !writeAll(to, QByteArrayView(buffer.constData(), piece))) {
                return CopyEnd::Failed;
            }
        }
        if (piece < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes read or copied means the source is at its end.
        if (piece <= 0) {
            return piece == 0 ? CopyEnd::Done : CopyEnd::Failed;
        }
        done += piece;
        // The total so far, e.g. 3145728 after three full pieces, lets the caller show progress or
        // stop.
        if (!carryOn(done)) {
            return CopyEnd::Stopped;
        }
    }
}

}  // namespace platform
