/*
 * Tests folder listing on C:. Names are matched against DOS-style wildcards without regard to case
 * and sorted as lower case. Dot-names and entries hidden by stored attributes are left out, and
 * folders never appear among files. Bytes that are not UTF-8 show as '?'. A folder too big for one
 * kernel read still lists each name once.
 */
#include "platform/files/winlisting.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/files/winfiles.h"
#include "tests/support/machinefixture.h"

namespace files = platform::files;

namespace {

class WinListingTest : public ::testing::Test {
protected:
    // drive is C:'s host folder, used to make entries the Windows-path helpers cannot make.
    void SetUp() override { drive = machine.mapDrive('C'); }
    void touch(const QString& winPath) { machine.writeFile(winPath, "x"); }

    MachineFixture machine;
    QString drive;
};

}  // namespace

TEST_F(WinListingTest, FilesMatchThePatternWithoutRegardToCaseSortedByName) {
    for (const char* name :
         {"b.mp3", "A.MP3", "c.Mp3", "notes.txt", "README", "d.mp3.bak", "_intro.mp3"}) {
        touch(QStringLiteral("C:\\Music\\") + QLatin1String(name));
    }
    touch(QStringLiteral("C:\\Music\\Écoute.mp3"));
    // A folder named like a song matches the pattern but is left out of the file list.
    QDir(drive).mkpath("Music/folder.mp3");

    // Letters compare as lower case: "_" comes before them.
    for (const char* pattern : {"*.mp3", "*.MP3"}) {
        // Lower-case comparison puts README between notes.txt and Écoute.mp3, with É after every
        // ASCII letter.
        EXPECT_EQ(
            files::listFiles("C:\\music", pattern),
            QStringList({"_intro.mp3", "A.MP3", "b.mp3", "c.Mp3", QStringLiteral("Écoute.mp3")}))
            << pattern;
    }
    // A trailing backslash is accepted, and "*.*" also matches README, which has no dot.
    EXPECT_EQ(files::listFiles("C:\\Music\\", "*.*"),
              QStringList({"_intro.mp3", "A.MP3", "b.mp3", "c.Mp3", "d.mp3.bak", "notes.txt",
                           "README", QStringLiteral("Écoute.mp3")}));
    // "?" stands for exactly one character, so _intro, Écoute and d.mp3.bak drop out.
    EXPECT_EQ(files::listFiles("C:\\Music", "?.mp3"), QStringList({"A.MP3", "b.mp3", "c.Mp3"}));
    // A missing folder and an unmapped drive both give an empty list.
    EXPECT_TRUE(files::listFiles("C:\\Missing", "*.*").isEmpty());
    EXPECT_TRUE(files::listFiles("Q:\\", "*.*").isEmpty());
}

TEST_F(WinListingTest, HiddenEntriesAreLeftOutAndBadNamesShowAQuestionMark) {
    touch("C:\\Music\\a.mp3");
    touch("C:\\Music\\.hidden.mp3");
    QDir(drive).mkpath("Music/.cache");
    QDir(drive).mkpath("Music/Rock");
    QDir(drive).mkpath("Music/jazz");
    QDir(drive).mkpath(QStringLiteral("Music/What?"));
    // A Latin-1 name, which is no UTF-8.
    const int fd = open(QFile::encodeName(drive + "/Music/").append("caf\xe9.mp3").constData(),
                        O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    close(fd);

    // .hidden.mp3 and .cache are left out, and folders sort case-blind, so jazz comes before Rock.
    // A '?' in a real name is listed as is.
    EXPECT_EQ(files::listFiles("C:\\Music", "*.mp3"), QStringList({"a.mp3", "caf?.mp3"}));
    EXPECT_EQ(files::listFolders("C:\\Music"), QStringList({"jazz", "Rock", "What?"}));
    // exists() also refuses a dot-name.
    EXPECT_FALSE(files::exists("C:\\Music\\.hidden.mp3"));
}

// A file hidden by its stored attributes is left out, and shows again once they are cleared.
TEST_F(WinListingTest, FilesHiddenByTheirAttributesAreLeftOut) {
    touch("C:\\Music\\a.mp3");
    touch("C:\\Music\\b.mp3");
    const QString b = drive + "/Music/b.mp3";
    // A failed set means no xattr support, and the skip returns from the test body.
    if (!files::setAttributes(b, files::Hidden)) {
        GTEST_SKIP() << "no user extended attributes here";
    }
    EXPECT_EQ(files::listFiles("C:\\Music", "*.mp3"), QStringList({"a.mp3"}));
    // System hides a file just as Hidden does, even alongside Archive.
    ASSERT_TRUE(files::setAttributes(b, files::System | files::Archive));
    EXPECT_EQ(files::listFiles("C:\\Music", "*.mp3"), QStringList({"a.mp3"}));
    ASSERT_TRUE(files::setAttributes(b, files::Archive));
    EXPECT_EQ(files::listFiles("C:\\Music", "*.mp3"), QStringList({"a.mp3", "b.mp3"}));
    QDir(drive).mkpath("Music/Secret");
    // A folder with Hidden leaves listFolders empty, since Secret is the only folder.
    ASSERT_TRUE(files::setAttributes(drive + "/Music/Secret", files::Hidden));
    EXPECT_TRUE(files::listFolders("C:\\Music").isEmpty());
}

// The kernel hands a folder of thousands of long names over in several reads.
TEST_F(WinListingTest, AFolderOfThousandsOfEntriesListsEachOnce) {
    QDir(drive).mkpath("Big");
    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
        // Four zero-padded digits make name order match i, so expected is already sorted.
        const QString name = QStringLiteral("a long name to fill the listing's buffer %1.mp3")
                                 .arg(i, 4, 10, QChar(u'0'));
        // Opening write-only creates the empty file, and the temporary QFile closes it at the end
        // of the statement.
        QFile(drive + "/Big/" + name).open(QIODevice::WriteOnly);
        expected.append(name);
    }
    EXPECT_EQ(files::listFiles("C:\\Big", "*.mp3"), expected);
    // countFileNames must agree with the list's 3000, with no name counted twice across reads.
    EXPECT_EQ(files::countFileNames("C:\\Big", "*.mp3"), 3000);
}
