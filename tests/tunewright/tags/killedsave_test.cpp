#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <chrono>
#include <functional>

#include "platform/files/fileslot.h"
#include "tests/tunewright/tags/tagfiletest.h"
#include "tunewright/tags/clsid3mp3.h"
#include "tunewright/tags/frontjournal.h"

namespace {

using Clock = std::chrono::steady_clock;

// A large song whose title comes first and whose large picture follows, with room to spare.
QByteArray largeSong() {
    QByteArray picture(4 << 20, Qt::Uninitialized);
    QRandomGenerator generator(27);
    generator.fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
    return Mp3Builder()
        .frames(2000)
        .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Old title"))
        .id3v2Frame("APIC", QByteArray("\0image/png\0\x03\0", 13) + picture)
        .id3v2Padding(512)
        .bytes();
}

void save(const QString& path, const QString& title) {
    clsID3MP3 tag;
    tag.setFilename(path);
    tag.setTitle(title);
    tag.Update();
}

pid_t startSave(const QString& path, const QString& title) {
    const pid_t child = fork();
    if (child == 0) {
        save(path, title);
        _exit(0);
    }
    return child;
}

void spinFor(Clock::duration span) {
    const Clock::time_point end = Clock::now() + span;
    while (Clock::now() < end) {
    }
}

// Spins until the first bytes of the file differ from these, or the save has ended.
void spinUntilChanged(const QString& hostPath, const QByteArray& first, pid_t child) {
    for (;;) {
        QFile file(hostPath);
        if ((file.open(QIODevice::ReadOnly) && file.read(first.size()) != first) ||
            waitpid(child, nullptr, WNOHANG) == child) {
            return;
        }
    }
}

class KilledSaveTest : public TagFileTest {
protected:
    // Where a save of C:\song.mp3 keeps its journal.
    QString journalPath() const {
        return host(QStringLiteral("C:\\")) + QStringLiteral("/.tunewright-") +
               QString::fromLatin1(QCryptographicHash::hash("song.mp3", QCryptographicHash::Sha1)
                                       .toHex()
                                       .left(20)) +
               QStringLiteral(".front");
    }

    // Kills a save of the title at many moments of its run, some timed from its start and some
    // from the first bytes it writes over the song, and loads the song again each time.
    void killAtManyPoints(const QString& title) {
        const QByteArray old = largeSong();
        const QString reference = write(old, QStringLiteral("reference.mp3"));
        save(reference, title);
        const QByteArray saved = bytes(reference);
        ASSERT_NE(saved, old);

        const QString path = write(old);
        const Clock::time_point start = Clock::now();
        waitpid(startSave(path, title), nullptr, 0);
        const Clock::duration whole = Clock::now() - start;
        ASSERT_EQ(bytes(path), saved);

        constexpr int kPoints = 12;
        for (int point = 0; point < 2 * kPoints; ++point) {
            write(old);
            const pid_t child = startSave(path, title);
            if (point < kPoints) {
                spinFor(whole * point / kPoints);
            } else {
                spinUntilChanged(host(path), old.first(64), child);
                spinFor(std::chrono::microseconds(100) * (point - kPoints));
            }
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            clsID3MP3 next;
            next.setFilename(path);
            const QByteArray left = bytes(path);
            EXPECT_TRUE(left == old || left == saved) << "killed at point " << point;
            EXPECT_EQ(QDir(host(QStringLiteral("C:\\")))
                          .entryList({QStringLiteral("*.front")}, QDir::Hidden | QDir::Files),
                      QStringList())
                << "killed at point " << point;
        }
    }
};

}  // namespace

TEST_F(KilledSaveTest, ATagThatFitsIsTheOldOrTheNewWhereverTheSaveIsKilled) {
    killAtManyPoints(QStringLiteral("New title"));
}

TEST_F(KilledSaveTest, ATagThatGrowsIsTheOldOrTheNewWhereverTheSaveIsKilled) {
    killAtManyPoints(QString(3000, u'x'));
}

// A save cut short once the new bytes are in, its journal still there, as a power loss leaves
// it: the next load puts the old bytes back, wherever in the tag the save changed them.
TEST_F(KilledSaveTest, ASaveCutShortAfterItsBytesWentInLoadsAsTheOldFile) {
    const QByteArray old = song()
                               .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Old title"))
                               .id3v2Frame("TPE1", Mp3Builder::textFrameBody("Artist"))
                               .id3v2Frame("TALB", Mp3Builder::textFrameBody("Album"))
                               .id3v2Padding(256)
                               .bytes();
    for (const char* title : {"New title", "A title long enough to move the frames after it"}) {
        const QString reference = write(old, QStringLiteral("reference.mp3"));
        save(reference, QString::fromLatin1(title));
        const QByteArray saved = bytes(reference);
        ASSERT_EQ(saved.size(), old.size()) << title;

        const QString path = write(old);
        qsizetype first = 0;
        while (old.at(first) == saved.at(first)) {
            ++first;
        }
        qsizetype end = old.size();
        while (old.at(end - 1) == saved.at(end - 1)) {
            --end;
        }
        {
            const std::optional<platform::FileSlot> slot = platform::FileSlot::at(path);
            ASSERT_TRUE(slot);
            FrontJournal journal(*slot);
            ASSERT_TRUE(journal.keep(*slot->status(), first,
                                     QByteArrayView(old).sliced(first, end - first)));
            QFile song(host(path));
            ASSERT_TRUE(song.open(QIODevice::ReadWrite) && song.seek(first));
            song.write(saved.sliced(first, end - first));
        }
        ASSERT_EQ(bytes(path), saved) << title;

        clsID3MP3 next;
        next.setFilename(path);
        EXPECT_EQ(next.Title(), QStringLiteral("Old title")) << title;
        EXPECT_EQ(bytes(path), old) << title;
        EXPECT_EQ(QDir(host(QStringLiteral("C:\\")))
                      .entryList({QStringLiteral("*.front")}, QDir::Hidden | QDir::Files),
                  QStringList())
            << title;
    }
}

// Journals earlier builds left, which kept the bytes under a SHA-1 (the first form from the
// song's start with no offset) are still rolled back: the song a user killed mid-save then is
// not left torn.
TEST_F(KilledSaveTest, AJournalOfAnEarlierFormIsRolledBack) {
    const QByteArray old =
        song().id3v2Frame("TIT2", Mp3Builder::textFrameBody("Old title")).id3v2Padding(256).bytes();
    const QString reference = write(old, QStringLiteral("reference.mp3"));
    save(reference, QStringLiteral("New title"));
    const QByteArray saved = bytes(reference);
    ASSERT_EQ(saved.size(), old.size());
    qsizetype first = 0;
    while (old.at(first) == saved.at(first)) {
        ++first;
    }
    const struct {
        const char* magic;
        qsizetype offset;
    } forms[] = {{"TWFRONT1", -1}, {"TWFRONT2", first}};
    for (const auto& form : forms) {
        const QString path = write(saved);
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(host(path)).constData(), &status), 0);
        const QByteArray kept = old.sliced(std::max<qsizetype>(form.offset, 0), 300);
        QList<quint64> numbers{quint64(status.st_dev), quint64(status.st_ino)};
        if (form.offset >= 0) {
            numbers.append(quint64(form.offset));
        }
        numbers.append(quint64(kept.size()));
        QByteArray journal(form.magic);
        for (const quint64 number : numbers) {
            char big[8];
            qToBigEndian(number, big);
            journal.append(big, 8);
        }
        journal += kept;
        journal += QCryptographicHash::hash(journal, QCryptographicHash::Sha1);
        QFile left(journalPath());
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(journal);
        left.close();

        clsID3MP3 next;
        next.setFilename(path);
        EXPECT_EQ(next.Title(), QStringLiteral("Old title")) << form.magic;
        EXPECT_EQ(bytes(path), old) << form.magic;
        EXPECT_FALSE(left.exists()) << form.magic;
    }
}

// A journal cut short, or with a block that never reached the disk, was written before the song
// was touched: the next load leaves the song as it is and drops the journal.
TEST_F(KilledSaveTest, AJournalNotWrittenWholeLeavesTheSongAsItIs) {
    const QByteArray old =
        song()
            .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Old title"))
            .id3v2Frame("APIC", QByteArray("\0image/png\0\x03\0", 13) + QByteArray(16384, '\x5a'))
            .id3v2Padding(256)
            .bytes();
    const qsizetype first = 20;
    const qsizetype length = 12000;
    const auto cutShort = [](QByteArray journal) { return journal.first(journal.size() / 2); };
    const auto blockUnwritten = [](QByteArray journal) {
        return journal.replace(4096, 4096, QByteArray(4096, '\0'));
    };
    const auto oneByteDamaged = [](QByteArray journal) {
        journal[6000] = char(journal.at(6000) ^ 1);
        return journal;
    };
    for (const auto& damage : {std::function<QByteArray(QByteArray)>(cutShort),
                               std::function<QByteArray(QByteArray)>(blockUnwritten),
                               std::function<QByteArray(QByteArray)>(oneByteDamaged)}) {
        const QString path = write(old);
        {
            const std::optional<platform::FileSlot> slot = platform::FileSlot::at(path);
            ASSERT_TRUE(slot);
            // Bytes other than the song's, so that a journal rolled back would show.
            FrontJournal journal(*slot);
            ASSERT_TRUE(journal.keep(*slot->status(), first, QByteArray(length, 'x')));
        }
        QFile left(journalPath());
        ASSERT_TRUE(left.open(QIODevice::ReadWrite));
        const QByteArray whole = left.readAll();
        ASSERT_TRUE(left.resize(0));
        left.write(damage(whole));
        left.close();

        clsID3MP3 next;
        next.setFilename(path);
        EXPECT_EQ(next.Title(), QStringLiteral("Old title"));
        EXPECT_EQ(bytes(path), old);
        EXPECT_FALSE(left.exists());
    }
}
