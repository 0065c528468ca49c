#include "tunewright/tags/frontjournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <zlib.h>

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>

#include "platform/files/filecontent.h"

namespace {

using platform::FileSlot;
using platform::UniqueFd;

// The forms the journal has had, the one written now first: each keeps which file (device and
// inode), where the bytes lie in it (the first form kept them from the song's start) and their
// length, the bytes, and a sum that tells a journal written whole from one cut short or left
// with blocks never written. The sum guards against an accident, not a forger (whoever can write
// the journal can write the song): a CRC-32 misses none of the short runs of damage and but one
// in 2^32 of the others, at a fraction of a cryptographic hash's cost.
enum class Sum { Crc32, Sha1 };
struct Form {
    QByteArrayView magic;
    bool hasOffset;
    Sum sum;
};
constexpr Form kForms[] = {
    {"TWFRONT3", true, Sum::Crc32},
    {"TWFRONT2", true, Sum::Sha1},
    {"TWFRONT1", false, Sum::Sha1},
};
constexpr qsizetype kMagicSize = 8;

uLong crcOf(uLong crc, QByteArrayView bytes) {
    return crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), size_t(bytes.size()));
}

QByteArray bigEndian32(quint32 value) {
    char big[4];
    qToBigEndian(value, big);
    return QByteArray(big, 4);
}

qsizetype sumSize(Sum kind) {
    return kind == Sum::Crc32 ? 4 : 20;
}

QByteArray sum(Sum kind, QByteArrayView bytes) {
    return kind == Sum::Crc32 ? bigEndian32(quint32(crcOf(0, bytes)))
                              : QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

quint64 numberAt(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint64>(bytes.constData() + at);
}

struct Kept {
    qint64 offset;
    QByteArray bytes;
};

// The bytes the journal keeps for this very file; nothing when it was cut short or belongs to
// a file no longer there.
std::optional<Kept> keptIn(const QByteArray& journal, const struct stat& song) {
    const auto form = std::find_if(std::begin(kForms), std::end(kForms), [&](const Form& each) {
        return journal.startsWith(each.magic);
    });
    if (form == std::end(kForms)) {
        return std::nullopt;
    }
    const qsizetype header = kMagicSize + (form->hasOffset ? 4 : 3) * 8;
    const qsizetype sumBytes = sumSize(form->sum);
    if (journal.size() < header + sumBytes ||
        sum(form->sum, journal.first(journal.size() - sumBytes)) != journal.last(sumBytes) ||
        numberAt(journal, 8) != quint64(song.st_dev) ||
        numberAt(journal, 16) != quint64(song.st_ino)) {
        return std::nullopt;
    }
    const quint64 offset = form->hasOffset ? numberAt(journal, 24) : 0;
    const quint64 length = quint64(journal.size() - header - sumBytes);
    if (numberAt(journal, header - 8) != length || offset > quint64(song.st_size) ||
        length > quint64(song.st_size) - offset) {
        return std::nullopt;
    }
    return Kept{qint64(offset), journal.sliced(header, qsizetype(length))};
}

// The journal in the form written now, of the old bytes at the offset: written from where the
// bytes lie, never joined into a copy of them.
bool writeJournal(int fd, const struct stat& status, qint64 offset, QByteArrayView old) {
    char header[kMagicSize + 4 * 8];
    std::copy(kForms[0].magic.begin(), kForms[0].magic.end(), header);
    qsizetype at = kMagicSize;
    for (const quint64 number :
         {quint64(status.st_dev), quint64(status.st_ino), quint64(offset), quint64(old.size())}) {
        qToBigEndian(number, header + at);
        at += 8;
    }
    const QByteArrayView headerBytes(header, sizeof header);
    const QByteArray crc = bigEndian32(quint32(crcOf(crcOf(0, headerBytes), old)));
    return platform::writeAll(fd, {headerBytes, old, crc});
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

// Hidden, and named after the song by a hash, which always fits a name.
FrontJournal::FrontJournal(const FileSlot& song)
    : folder_(song.folder()),
      song_(song.name()),
      name_(".tunewright-" +
            QCryptographicHash::hash(song.name(), QCryptographicHash::Sha1).toHex().left(20) +
            ".front") {}

bool FrontJournal::rollBack() const {
    const UniqueFd journal(openat(folder_, name_.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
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
    const UniqueFd file(openat(folder_, song_.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || fstat(file.get(), &status) != 0) {
        return false;
    }
    // A journal cut short was written before the song was touched: the song is whole.
    const std::optional<Kept> kept = keptIn(readAll(journal.get()), status);
    if (kept && !putBack(file.get(), *kept)) {
        return false;
    }
    return unlinkat(folder_, name_.constData(), 0) == 0;
}

bool FrontJournal::keep(const struct stat& status, qint64 offset, QByteArrayView old) {
    fd_ = UniqueFd(openat(folder_, name_.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd_.isOpen()) {
        return false;
    }
    struct stat own {};
    const bool locked = flock(fd_.get(), LOCK_EX) == 0 && fstat(fd_.get(), &own) == 0;
    // A load that found the journal before it was locked may have removed it as cut short.
    if (locked && own.st_nlink == 0) {
        fd_ = UniqueFd();
        return false;
    }
    // The journal, and its name in the folder, are on the disk before the song is touched.
    if (!locked || !writeJournal(fd_.get(), status, offset, old) || fsync(fd_.get()) != 0 ||
        fsync(folder_) != 0) {
        remove();
        return false;
    }
    return true;
}

void FrontJournal::remove() {
    unlinkat(folder_, name_.constData(), 0);
    fd_ = UniqueFd();
}
