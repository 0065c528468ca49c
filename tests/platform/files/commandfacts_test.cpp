#include "platform/files/commandfacts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/files/readonlyfile.h"
#include "platform/files/winfiles.h"
#include "platform/files/winlisting.h"
#include "platform/process/messagepump.h"
#include "tests/support/machinefixture.h"

namespace files = platform::files;
using files::CommandFacts;

namespace {

class CommandFactsTest : public ::testing::Test {
protected:
    void SetUp() override { drive = machine.mapDrive('C'); }
    QString write(const QString& winPath, qsizetype bytes) {
        return machine.writeFile(winPath, QByteArray(bytes, 'x'));
    }

    MachineFixture machine;
    QString drive;
};

}  // namespace

// Each command asks afresh: what one learned is not what the next one sees.
TEST_F(CommandFactsTest, TheNextCommandSeesADeletedFileGoneAndAChangedOneAtItsNewSize) {
    const QString gone = write("C:\\Music\\gone.mp3", 1000);
    write("C:\\Music\\grown.mp3", 1000);
    {
        const CommandFacts first;
        EXPECT_EQ(files::listFiles("C:\\Music", "*.mp3"), QStringList({"gone.mp3", "grown.mp3"}));
        EXPECT_TRUE(files::exists("C:\\Music\\gone.mp3"));
        EXPECT_EQ(files::sizeIfFound("C:\\Music\\grown.mp3"), 1000);
    }
    ASSERT_TRUE(QFile::remove(gone));
    write("C:\\Music\\grown.mp3", 3000);
    write("C:\\Music\\new.mp3", 10);

    const CommandFacts second;
    EXPECT_EQ(files::listFiles("C:\\Music", "*.mp3"), QStringList({"grown.mp3", "new.mp3"}));
    EXPECT_FALSE(files::exists("C:\\Music\\gone.mp3"));
    EXPECT_EQ(files::sizeIfFound("C:\\Music\\gone.mp3"), std::nullopt);
    EXPECT_EQ(files::sizeIfFound("C:\\Music\\grown.mp3"), 3000);
    EXPECT_EQ(files::size("C:\\Music\\grown.mp3"), 3000);
}

// Later steps of one command take what earlier ones learned, from a listing, an open or a
// look-up, whatever became of the file since; outside a command every call asks the disk.
TEST_F(CommandFactsTest, LaterStepsOfACommandAnswerFromWhatEarlierStepsLearned) {
    const QString listed = write("C:\\Music\\listed.mp3", 1000);
    const QString opened = write("C:\\Music\\opened.mp3", 2000);
    const QString looked = write("C:\\Other\\looked.mp3", 3000);
    {
        const CommandFacts command;
        files::listFiles("C:\\Music", "*.mp3");
        ASSERT_TRUE(platform::ReadOnlyFile::open("C:\\Music\\opened.mp3"));
        ASSERT_TRUE(files::exists("C:/Other/looked.mp3"));
        for (const QString& host : {listed, opened, looked}) {
            ASSERT_TRUE(QFile::remove(host));
        }
        write("C:\\Music\\late.mp3", 10);

        EXPECT_TRUE(files::exists("C:\\Music\\listed.mp3"));
        EXPECT_EQ(files::size("C:\\Music\\opened.mp3"), 2000);
        // "/" and doubled backslashes name the same file.
        EXPECT_EQ(files::sizeIfFound("C:\\Other\\\\looked.mp3"), 3000);
        EXPECT_EQ(files::listFiles("C:\\Music", "*.mp3"),
                  QStringList({"listed.mp3", "opened.mp3"}));
    }
    EXPECT_FALSE(files::exists("C:\\Music\\listed.mp3"));
    EXPECT_EQ(files::size("C:\\Music\\opened.mp3"), std::nullopt);
    EXPECT_EQ(files::listFiles("C:\\Music", "*.mp3"), QStringList({"late.mp3"}));
}

// A folder's table grows as its files are listed and opened: what was learned of the file asked
// about before stays, however the folder or its files are spelled.
TEST_F(CommandFactsTest, FilesLearnedLaterKeepWhatWasLearnedBefore) {
    for (const QString& folder : {QStringLiteral("C:\\Music"), QStringLiteral("C:\\Music\\"),
                                  QStringLiteral("C:/Music/"), QStringLiteral("C:\\")}) {
        SCOPED_TRACE(folder.toStdString());
        const QString opened = write("C:\\Music\\opened.mp3", 2000);
        const CommandFacts command;
        ASSERT_TRUE(platform::ReadOnlyFile::open("C:\\Music\\opened.mp3"));
        ASSERT_TRUE(QFile::remove(opened));
        QStringList hosts;
        for (int i = 0; i < 300; ++i) {
            hosts.append(write(QStringLiteral("C:\\Music\\%1.mp3").arg(i), 10));
        }
        hosts.append(write("C:\\root.mp3", 10));
        const QStringList listed = files::listFiles(folder, "*.mp3");
        ASSERT_EQ(listed.size(), folder == "C:\\" ? 1 : 300);
        for (int i = 0; i < 300; i += 7) {
            ASSERT_TRUE(platform::ReadOnlyFile::open(QStringLiteral("C:\\Music\\%1.mp3").arg(i)));
        }
        for (const QString& host : hosts) {
            ASSERT_TRUE(QFile::remove(host));
        }
        EXPECT_EQ(files::size("C:\\Music\\opened.mp3"), 2000);
        EXPECT_TRUE(files::exists("C:\\Music\\opened.mp3"));
        EXPECT_TRUE(files::exists(folder == "C:\\" ? "C:/root.mp3" : "C:\\Music\\299.mp3"));
        EXPECT_TRUE(files::exists("C:\\Music\\\\7.mp3"));
    }
}

// Files opened in one folder by their names as they stand and by other spellings each keep the
// host path that they were opened at, for the rest of the command.
TEST_F(CommandFactsTest, OpenedFilesKeepTheHostPathsTheyWereOpenedAt) {
    // A name whose bytes outnumber its characters tells its folder's host path first.
    const QString accented = QStringLiteral("C:\\Music\\Été à 5€.mp3");
    const QString firstAccented = write(accented, 10);
    const QString first = write("C:\\Music\\first.mp3", 10);
    const QString second = write("C:\\Music\\second.mp3", 10);
    const QString other = write("C:\\Music\\other.mp3", 10);
    const CommandFacts command;
    for (const QString& opened :
         {accented, QStringLiteral("C:\\Music\\first.mp3"), QStringLiteral("C:\\Music\\SECOND.mp3"),
          QStringLiteral("C:/Music/other.mp3")}) {
        ASSERT_TRUE(platform::ReadOnlyFile::open(opened)) << opened.toStdString();
    }
    for (const QString& host : {firstAccented, first, second, other}) {
        ASSERT_TRUE(QFile::remove(host));
    }
    EXPECT_EQ(files::hostPath(accented), firstAccented);
    EXPECT_EQ(files::hostPath("C:\\Music\\first.mp3"), first);
    EXPECT_EQ(files::hostPath("C:\\Music\\SECOND.mp3"), second);
    EXPECT_EQ(files::hostPath("C:\\Music\\other.mp3"), other);
}

// Letting window messages run may run another command, which may change files.
TEST_F(CommandFactsTest, LettingWindowMessagesRunForgetsWhatTheCommandKnew) {
    const QString song = write("C:\\Music\\song.mp3", 1000);
    const CommandFacts command;
    ASSERT_TRUE(files::exists("C:\\Music\\song.mp3"));
    QTimer::singleShot(0, [&] {
        // A command run meanwhile sees the disk as it is, and changes it.
        EXPECT_EQ(files::sizeIfFound("C:\\Music\\song.mp3"), 1000);
        QFile::remove(song);
    });
    platform::pumpMessages();
    EXPECT_FALSE(files::exists("C:\\Music\\song.mp3"));
}

// A link is listed as its file, but only a look-up tells whether it stays inside the drive.
TEST_F(CommandFactsTest, AListedLinkThatLeadsOutOfTheDriveIsNotFound) {
    QTemporaryDir outside;
    const QString target = outside.filePath("song.mp3");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    write("C:\\Music\\in.mp3", 1);
    ASSERT_TRUE(QFile::link(target, drive + "/Music/out.mp3"));

    const CommandFacts command;
    EXPECT_EQ(files::listFiles("C:\\Music", "*.mp3"), QStringList({"in.mp3", "out.mp3"}));
    EXPECT_TRUE(files::exists("C:\\Music\\in.mp3"));
    EXPECT_FALSE(files::exists("C:\\Music\\out.mp3"));
}

TEST_F(CommandFactsTest, NamesAreCountedAsTheListingTellsThem) {
    for (const char* name : {"a.mp3", "B.MP3", "c.mp3", "notes.txt", ".hidden.mp3"}) {
        write(QStringLiteral("C:\\Music\\") + QLatin1String(name), 1);
    }
    machine.writeFile("C:\\Music\\folder.mp3\\inside.mp3", "x");
    // "*" cannot stand in a Windows name: the file lists as "z?.mp3" and no look-up reaches it.
    QFile bad(drive + "/Music/z*.mp3");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.close();
    EXPECT_EQ(files::countFileNames("C:\\Music", "*.mp3"), 3);
    EXPECT_EQ(files::countFileNames("C:\\Music", "*.*"), 4);
    EXPECT_EQ(files::countFileNames("C:\\Music", "?.mp3"), 3);
    EXPECT_EQ(files::countFileNames("C:\\Missing", "*.mp3"), 0);
}
