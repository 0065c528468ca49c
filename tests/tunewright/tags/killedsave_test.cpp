#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <chrono>

#include "tests/tunewright/tags/tagfiletest.h"
#include "tunewright/tags/clsid3mp3.h"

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
            EXPECT_EQ(QDir(host(QStringLiteral("C:\\"))).entryList({QStringLiteral("*.front")},
                                                                   QDir::Hidden | QDir::Files),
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
