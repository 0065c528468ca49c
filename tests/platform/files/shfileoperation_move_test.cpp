/*
 * Exercises FO_MOVE through the fixture's run(), with FOF_MULTIDESTFILES pairing each source with
 * its own destination. Within one file system, comparing inodes before and after proves a rename.
 * Across file systems, E: is mapped onto a temporary folder under /dev/shm, so the move must copy
 * and then remove the source. Progress-script hooks cancel the run or change the disk at a given
 * step, and queued answers drive the questions.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/files/shfileopstruct.h"
#include "tests/platform/files/fileoperationtest.h"

using namespace platform;
using Button = Prompts::Button;

namespace {

class MoveTest : public FileOperationTest {
protected:
    // Translates the Windows path through the drive map and stats the host file; an unchanged
    // inode means the file was renamed, not copied.
    ino_t inode(const QString& winPath) const {
        struct stat status {};
        stat(QFile::encodeName(machine.host(winPath)).constData(), &status);
        return status.st_ino;
    }

    // Maps E: to a folder on the tmpfs, another file system than C:'s; false when there is none.
    bool playerOnAnotherFileSystem() {
        // Each check has its own reason: /dev/shm must exist, the C: folder must be readable, the
        // two must sit on different devices (st_dev), and the temporary folder must have been
        // made.
        struct stat shm {};
        struct stat here {};
        if (stat("/dev/shm", &shm) != 0 || stat(QFile::encodeName(pc).constData(), &here) != 0 ||
            shm.st_dev == here.st_dev || !otherDrive_.isValid()) {
            return false;
        }
        machine.mapDrive('E', otherDrive_.path());
        return true;
    }

    // Made when the fixture is built and removed with it; QTemporaryDir replaces the XXXXXX with a
    // unique suffix.
    QTemporaryDir otherDrive_{"/dev/shm/tunewright-test-XXXXXX"};
};

TEST_F(MoveTest, OnOneFileSystemTheFileIsRenamed) {
    put("C:\\Music\\a.mp3", song('a', 1000));
    const ino_t before = inode("C:\\Music\\a.mp3");

    const Outcome outcome =
        run(FO_MOVE, {"C:\\Music\\a.mp3"}, {"C:\\Moved\\a.mp3"}, FOF_MULTIDESTFILES);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_FALSE(outcome.aborted);
    // The move asks before it makes the missing folder.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked().first().text.contains("C:\\Moved"));
    // The same inode together with the kept write time shows the file was renamed, not rewritten.
    EXPECT_EQ(inode("C:\\Moved\\a.mp3"), before);
    EXPECT_EQ(modifiedAt("C:\\Moved\\a.mp3"), kOldTime);
    EXPECT_TRUE(entries("C:\\Music").isEmpty());
}

TEST_F(MoveTest, AcrossFileSystemsTheSourceGoesOnceTheCopyIsWhole) {
    if (!playerOnAnotherFileSystem()) {
        GTEST_SKIP() << "no tmpfs apart from the test folder";
    }
    put("C:\\Music\\a.mp3", song('a'));
    put("C:\\Music\\b.mp3", song('b'));

    const Outcome outcome =
        run(FO_MOVE, {"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"},
            {"E:\\Music\\a.mp3", "E:\\Music\\b.mp3"}, FOF_MULTIDESTFILES | FOF_NOCONFIRMMKDIR);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(bytesAt("E:\\Music\\a.mp3"), song('a'));
    EXPECT_EQ(bytesAt("E:\\Music\\b.mp3"), song('b'));
    // The write time is carried over even though the bytes were copied to another file system.
    EXPECT_EQ(modifiedAt("E:\\Music\\b.mp3"), kOldTime);
    EXPECT_EQ(entries("E:\\Music"), QStringList({"a.mp3", "b.mp3"}));
    EXPECT_TRUE(entries("C:\\Music").isEmpty());
}

// The player is pulled out while the first song is on its way.
TEST_F(MoveTest, AcrossFileSystemsADestinationThatFailsKeepsTheSource) {
    if (!playerOnAnotherFileSystem()) {
        GTEST_SKIP() << "no tmpfs apart from the test folder";
    }
    put("C:\\Music\\a.mp3", song('a'));
    put("C:\\Music\\b.mp3", song('b'));
    const QString playerFolder = otherDrive_.path();
    // At progress step 1, while a is being copied, the whole E: folder vanishes. playerFolder is
    // captured by reference and outlives run().
    prompts.progressScript().happenAt[1] = [&] { QDir(playerFolder).removeRecursively(); };

    const Outcome outcome =
        run(FO_MOVE, {"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"},
            {"E:\\Music\\a.mp3", "E:\\Music\\b.mp3"}, FOF_MULTIDESTFILES | FOF_NOCONFIRMMKDIR);

    // Both sources survive with their bytes and write time: a because its copy never completed, b
    // because the operation stopped before it.
    EXPECT_EQ(outcome.result, ERRORONDEST);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().first().icon, Prompts::Icon::Critical);
    EXPECT_EQ(bytesAt("C:\\Music\\a.mp3"), song('a'));
    EXPECT_EQ(modifiedAt("C:\\Music\\a.mp3"), kOldTime);
    EXPECT_EQ(bytesAt("C:\\Music\\b.mp3"), song('b'));
}

// E:\a.mp3 already exists, so a replace question comes up and No is queued for it.
TEST_F(MoveTest, AnsweringNoKeepsBothFiles) {
    put("C:\\a.mp3", song('a', 100));
    put("C:\\b.mp3", song('b', 100));
    machine.writeFile("E:\\a.mp3", "the player's own a");
    prompts.answer(Button::No);

    const Outcome outcome =
        run(FO_MOVE, {"C:\\a.mp3", "C:\\b.mp3"}, {"E:\\a.mp3", "E:\\b.mp3"}, FOF_MULTIDESTFILES);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.aborted);
    EXPECT_EQ(bytesAt("C:\\a.mp3"), song('a', 100));
    EXPECT_EQ(bytesAt("E:\\a.mp3"), QByteArray("the player's own a"));
    EXPECT_EQ(bytesAt("E:\\b.mp3"), song('b', 100));
    EXPECT_FALSE(bytesAt("C:\\b.mp3").has_value());
}

TEST_F(MoveTest, CancelAtTheSecondOfThreeMovesTheFirstOnly) {
    for (const char* name : {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3"}) {
        // name[3] is the letter after "C:\", e.g. 'a' for "C:\a.mp3", so each file holds its own
        // song.
        put(name, song(name[3], 100));
    }
    // The second progress step cancels, so a is moved, and b and c stay on C:.
    prompts.progressScript().cancelAt = 2;

    const Outcome outcome = run(FO_MOVE, {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3"},
                                {"E:\\a.mp3", "E:\\b.mp3", "E:\\c.mp3"}, FOF_MULTIDESTFILES);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.aborted);
    EXPECT_EQ(entries("E:\\"), QStringList({"a.mp3"}));
    EXPECT_EQ(entries("C:\\"), QStringList({"b.mp3", "c.mp3"}));
}

}  // namespace
