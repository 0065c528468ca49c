#include "tunewright/tags/frontjournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QtEndian>

#include "platform/files/filecontent.h"

namespace {

using platform::FileSlot;
using platform::UniqueFd;

const QByteArray kMagic("TWFRONT2");
const QByteArray kEarlierMagic("TWFRONT1");
constexpr qsizetype kHeaderSize = 8 + 4 * 8;
constexpr qsizetype kSumSize = 20;

// Hidden, and named after the song by a hash, which always fits a name.
QByteArray journalName(const FileSlot& song) {
    return ".tunewright-" +
           QCryptographicHash::hash(song.name(), QCryptographicHash::Sha1).toHex().left(20) +
           ".front";
}

QByteArray checksum(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

void appendNumber(QByteArray& bytes, quint64 value) {
    char number[8];
    qToBigEndian(value, number);
    bytes.append(number, 8);
}

quint64 numberAt(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint64>(bytes.constData() + at);
}

// The journal: which file (device and inode), where the bytes lie in it and their length, the
// bytes, and a checksum that tells a journal written whole from one cut short before the song
// was touched.
QByteArray journalBytes(const struct stat& status, qint64 offset, QByteArrayView old) {
    QByteArray bytes;
    bytes.reserve(kHeaderSize + old.size() + kSumSize);
    bytes += kMagic;
    appendNumber(bytes, quint64(status.st_dev));
    appendNumber(bytes, quint64(status.st_ino));
    appendNumber(bytes, quint64(offset));
    appendNumber(bytes, quint64(old.size()));
    bytes += old;
    return bytes += checksum(bytes);
}

struct Kept {
    qint64 offset;
    QByteArray bytes;
};

// The bytes the journal keeps for this very file; nothing when it was cut short or belongs to
// a file no longer there. A journal of the earlier form, which has no offset, kept the bytes
// from the song's start: a save cut short by an earlier build is rolled back too.
std::optional<Kept> keptIn(const QByteArray& journal, const struct stat& song) {
    const bool earlier = journal.startsWith(kEarlierMagic);
    const qsizetype header = earlier ? kHeaderSize - 8 : kHeaderSize;
    if ((!earlier && !journal.startsWith(kMagic)) || journal.size() < header + kSumSize ||
        checksum(journal.first(journal.size() - kSumSize)) != journal.last(kSumSize) ||
        numberAt(journal, 8) != quint64(song.st_dev) ||
        numberAt(journal, 16) != quint64(song.st_ino)) {
        return std::nullopt;
    }
    const quint64 offset = earlier ? 0 : numberAt(journal, 24);
    const quint64 length = quint64(journal.size() - header - kSumSize);
    if (numberAt(journal, header - 8) != length || offset > quint64(song.st_size) ||
        length > quint64(song.st_size) - offset) {
        return std::nullopt;
    }
    return Kept{qint64(offset), journal.sliced(header, qsizetype(length))};
}

QByteArray readAll(int fd) {
    QByteArray bytes;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, got);
    }
    return got == 0 ? bytes : QByteArray();
}

bool putBack(int fd, const Kept& kept) {
    return platform::writeAllAt(fd, kept.bytes, kept.offset) && fdatasync(fd) == 0;
}

}  // namespace

bool FrontJournal::rollBack(const FileSlot& song) {
    const QByteArray name = journalName(song);
    const UniqueFd journal(
        openat(song.folder(), name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!journal.isOpen()) {
        return errno == ENOENT;
    }
    struct stat own {};
    if (flock(journal.get(), LOCK_EX | LOCK_NB) != 0 || fstat(journal.get(), &own) != 0) {
        return false;
    }
    if (own.st_nlink == 0) {
        return true;  // rolled back by another load meanwhile
    }
    const UniqueFd file(
        openat(song.folder(), song.name().constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || fstat(file.get(), &status) != 0) {
        return false;
    }
    // A journal cut short was written before the song was touched: the song is whole.
    const std::optional<Kept> kept = keptIn(readAll(journal.get()), status);
    if (kept && !putBack(file.get(), *kept)) {
        return false;
    }
    return unlinkat(song.folder(), name.constData(), 0) == 0;
}

std::optional<FrontJournal> FrontJournal::keep(const FileSlot& song, const struct stat& status,
                                               qint64 offset, QByteArrayView old) {
    const QByteArray name = journalName(song);
    UniqueFd journal(openat(song.folder(), name.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!journal.isOpen()) {
        return std::nullopt;
    }
    FrontJournal kept(song, std::move(journal));
    struct stat own {};
    const bool locked = flock(kept.fd_.get(), LOCK_EX) == 0 && fstat(kept.fd_.get(), &own) == 0;
    // A load that found the journal before it was locked may have removed it as cut short.
    if (locked && own.st_nlink == 0) {
        return std::nullopt;
    }
    // The journal, and its name in the folder, are on the disk before the song is touched.
    if (!locked || !platform::writeAll(kept.fd_.get(), journalBytes(status, offset, old)) ||
        fsync(kept.fd_.get()) != 0 || fsync(song.folder()) != 0) {
        kept.remove();
        return std::nullopt;
    }
    return kept;
}

void FrontJournal::remove() {
    unlinkat(song_->folder(), journalName(*song_).constData(), 0);
    fd_ = UniqueFd();
}
