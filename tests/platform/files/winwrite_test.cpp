/*
 * Exercises the drive-letter file writes against a MachineFixture that maps E: to a host folder,
 * and checks each result on the host side with plain Qt file reads. writeWhole replaces a file
 * whole through a staged temporary in its folder, and resolves names case-insensitively to the
 * entry already there. On each call it also clears staged files that dead processes left in that
 * folder. makeFolders, remove and copyWhole follow the same rules: paths stay within the drive,
 * and a missing parent or an unmapped drive fails instead of being created.
 */
#include "platform/files/winwrite.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files/winfiles.h"
#include "tests/support/machinefixture.h"

namespace files = platform::files;

namespace {

class WinWriteTest : public ::testing::Test {
protected:
    // Returns the marker "(none)" when the file cannot be opened, so a missing file does not
    // compare equal to an expected empty content.
    QByteArray bytesOf(const QString& hostPath) const {
        QFile file(hostPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // Lists hidden and system entries too, sorted by name, so dot-named staged files show up and
    // comparisons do not depend on directory order.
    QStringList entries(const QString& hostFolder) const {
        return QDir(hostFolder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    MachineFixture machine;
    QString player = machine.mapDrive('E');
};

TEST_F(WinWriteTest, WritesAWholeFileAndReplacesOneWhole) {
    ASSERT_TRUE(files::makeFolders("E:\\Lists"));
    EXPECT_TRUE(files::writeWhole("E:\\Lists\\rock.m3u", "a long first list\r\n"));
    EXPECT_EQ(bytesOf(player + "/Lists/rock.m3u"), "a long first list\r\n");

    // Another case names the same file: it is replaced, not joined by a second one.
    EXPECT_TRUE(files::writeWhole("E:\\LISTS\\ROCK.M3U", "short\r\n"));
    // The existing lower-case name is kept, and the folder still holds only one entry.
    EXPECT_EQ(bytesOf(player + "/Lists/rock.m3u"), "short\r\n");
    EXPECT_EQ(entries(player + "/Lists"), QStringList({"rock.m3u"}));
}

// A process killed while it wrote leaves its staged file behind; the next write in that folder
// removes it, but never a staged file that a live process holds nor anything not ours.
TEST_F(WinWriteTest, AWriteRemovesTheStagedFilesThatDeadProcessesLeftInItsFolder) {
    // A folder bearing a staged-file name; it must stay.
    ASSERT_TRUE(QDir(player).mkpath("Music/.tunewright-1b.tmp"));
    const QByteArray left = QFile::encodeName(player + "/Music/.tunewright-5ca1ab1e.tmp");
    // The child creates the staged file, locks it, writes part of it and is killed, so its lock
    // ends with the process while the half-written file stays.
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(left.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(fd, "half a song", 11) != 11) {
            _exit(1);
        }
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // An unlocked staged name with a one-digit hex part; it is removed as well.
    machine.writeFile("E:\\Music\\.tunewright-0.tmp", "left by an older run");
    const QString live = machine.writeFile("E:\\Music\\.tunewright-feed.tmp", "being written");
    // This process holds the lock until after the write, standing for a writer still alive.
    const int liveFd = open(QFile::encodeName(live).constData(), O_RDONLY);
    ASSERT_EQ(flock(liveFd, LOCK_EX), 0);
    // Near misses on the name: no leading dot, an empty, non-hex or nine-digit middle, an extra
    // suffix, an ordinary song; each stays.
    for (const char* other : {"tunewright-1a.tmp", ".tunewright-.tmp", ".tunewright-notahex.tmp",
                              ".tunewright-123456789.tmp", ".tunewright-2a.tmp.mp3", "song.mp3"}) {
        machine.writeFile(QStringLiteral("E:\\Music\\") + other, "not ours");
    }
    ASSERT_EQ(symlink("song.mp3", QFile::encodeName(player + "/Music/.tunewright-1c.tmp")), 0);
    // Eleven: the folder, the killed child's file, the -0 and -feed files, six near misses and the
    // link.
    ASSERT_EQ(entries(player + "/Music").size(), 11);

    EXPECT_TRUE(files::writeWhole("E:\\Music\\rock.m3u", "a list\r\n"));
    close(liveFd);
    // 11 entries, less the two removed, plus rock.m3u gives 10.
    EXPECT_EQ(
        entries(player + "/Music"),
        QStringList({".tunewright-.tmp", ".tunewright-123456789.tmp", ".tunewright-1b.tmp",
                     ".tunewright-1c.tmp", ".tunewright-2a.tmp.mp3", ".tunewright-feed.tmp",
                     ".tunewright-notahex.tmp", "rock.m3u", "song.mp3", "tunewright-1a.tmp"}));
}

TEST_F(WinWriteTest, AFolderThatIsNotThereIsNotMadeByAWrite) {
    // A missing parent folder, a bare drive root and an unmapped drive all fail and leave nothing
    // on E:.
    EXPECT_FALSE(files::writeWhole("E:\\Missing\\rock.m3u", "x"));
    EXPECT_FALSE(files::writeWhole("E:\\", "x"));
    EXPECT_FALSE(files::writeWhole("Q:\\rock.m3u", "x"));
    EXPECT_TRUE(entries(player).isEmpty());
}

TEST_F(WinWriteTest, MakesEveryMissingFolderBelowTheOneThere) {
    ASSERT_TRUE(QDir(player).mkpath("Music"));
    // MUSIC resolves to the existing Music, so only Pop and 2001 are made beneath it.
    EXPECT_TRUE(files::makeFolders("E:\\MUSIC\\Pop\\2001"));
    EXPECT_TRUE(QFileInfo(player + "/Music/Pop/2001").isDir());
    EXPECT_EQ(entries(player), QStringList({"Music"}));
    EXPECT_TRUE(files::makeFolders("E:\\Music\\Pop"));

    machine.writeFile("E:\\Music\\a.mp3", "x");
    EXPECT_FALSE(files::makeFolders("E:\\Music\\a.mp3\\Sub"));
}

TEST_F(WinWriteTest, NothingIsWrittenOutsideTheDrive) {
    const QString outside = QFileInfo(player).path();
    const QStringList before = entries(outside);
    const QString elsewhere = machine.mapDrive('C');
    ASSERT_EQ(symlink(QFile::encodeName(elsewhere).constData(),
                      QFile::encodeName(player + "/Out").constData()),
              0);

    // '..' past the root stays at the root, so the file lands in E:'s own folder.
    EXPECT_TRUE(files::writeWhole("E:\\..\\..\\rock.m3u", "x"));
    EXPECT_EQ(bytesOf(player + "/rock.m3u"), "x");
    // Out links to C:'s folder; writing, making folders and removing through it all fail.
    EXPECT_FALSE(files::writeWhole("E:\\Out\\rock.m3u", "x"));
    EXPECT_FALSE(files::makeFolders("E:\\Out\\Sub"));
    machine.writeFile("C:\\kept.m3u", "kept");
    EXPECT_FALSE(files::remove("E:\\Out\\kept.m3u"));

    EXPECT_EQ(entries(elsewhere), QStringList({"kept.m3u"}));
    // The folders of the machine and its drives, and nothing more.
    EXPECT_EQ(entries(outside).size(), before.size() + 1);
}

TEST_F(WinWriteTest, RemovesFilesOnly) {
    machine.writeFile("E:\\Music\\a.mp3", "x");
    // Case does not matter; removing the file again, or a folder, fails.
    EXPECT_TRUE(files::remove("e:\\music\\A.MP3"));
    EXPECT_FALSE(files::remove("E:\\Music\\a.mp3"));
    EXPECT_FALSE(files::remove("E:\\Music"));
    EXPECT_EQ(entries(player), QStringList({"Music"}));
}

}  // namespace

TEST_F(WinWriteTest, ACopyTakesTheNameWithItsAttributesOrLeavesTheOldFile) {
    machine.mapDrive('C');
    const QString source = machine.writeFile("C:\\font.fnt", "new font");
    machine.writeFile("E:\\Krv_KO.fnt", "old font");
    const int from = open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(from, 0);
    // The upper-case name replaces the existing file, which keeps its own case, its new bytes and
    // the given attributes.
    EXPECT_TRUE(files::copyWhole(from, "E:\\KRV_KO.fnt", files::ReadOnly | files::Hidden));
    close(from);
    EXPECT_EQ(entries(player), QStringList({"Krv_KO.fnt"}));
    EXPECT_EQ(bytesOf(player + "/Krv_KO.fnt"), "new font");
    // Archive is masked off so only the requested flags are compared.
    EXPECT_EQ(files::attributes(player + "/Krv_KO.fnt") & ~files::Archive,
              files::ReadOnly | files::Hidden);

    // A source that cannot be read: the file and its attributes stay, no temporary is left.
    const int folder = open(QFile::encodeName(player).constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_FALSE(files::copyWhole(folder, "E:\\Krv_KO.fnt", 0));
    close(folder);
    EXPECT_EQ(entries(player), QStringList({"Krv_KO.fnt"}));
    EXPECT_EQ(bytesOf(player + "/Krv_KO.fnt"), "new font");
    EXPECT_EQ(files::attributes(player + "/Krv_KO.fnt") & ~files::Archive,
              files::ReadOnly | files::Hidden);
}
