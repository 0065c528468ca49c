/*
 * Tests the file lookups on a Windows-style drive map: E: holds one 1000-byte song. Paths resolve
 * without regard to case or slash direction. Anything that is not a reachable file is not found.
 * Attributes are kept in user extended attributes, with a marker on each folder that holds some,
 * while ReadOnly is kept as missing write bits. Opening follows only links that stay inside the
 * drive.
 */
#include "platform/files/winfiles.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "tests/support/machinefixture.h"

namespace files = platform::files;
using namespace Qt::StringLiterals;

namespace {

// A player on E: with one song, on a file system that may or may not keep extended attributes.
class WinFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // player is E:'s host folder and song is the host path writeFile returns; setAttributes
        // and attributes take host paths.
        player = machine.mapDrive(u'E');
        song = machine.writeFile(u"E:\\Music\\Song.mp3"_s, QByteArray(1000, 'x'));
    }

    // Skips the test where the file system keeps no user attributes.
    void requireExtendedAttributes() {
        const QByteArray path = QFile::encodeName(song);
        // Probes with a throwaway name, so a file system without user xattrs is told apart before
        // a case depends on them.
        if (setxattr(path.constData(), "user.tunewright.probe", "1", 1, 0) != 0) {
            GTEST_SKIP() << "no user extended attributes here: " << std::strerror(errno);
        }
        // Removes the probe so the song carries no extra attribute into the test.
        removexattr(path.constData(), "user.tunewright.probe");
    }

    MachineFixture machine;
    QString player;
    QString song;
};

}  // namespace

TEST_F(WinFilesTest, FilesAreFoundReadAndMeasuredThroughTheDriveMap) {
    // A differently cased path maps to the host file's real spelling.
    EXPECT_EQ(files::hostPath(u"e:\\music\\SONG.MP3"_s), song);
    EXPECT_TRUE(files::exists(u"e:\\music\\SONG.MP3"_s));
    EXPECT_EQ(files::size(u"E:\\Music\\Song.mp3"_s), 1000);
    const std::unique_ptr<QFile> file = files::openRead(u"E:/MUSIC/song.mp3"_s);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->readAll(), QByteArray(1000, 'x'));
}

TEST_F(WinFilesTest, WhatIsNotAFileThereIsNotFound) {
    // Gone ends up either removed or made as a folder; in both cases it is not a file to look up.
    ASSERT_TRUE(QDir(player).rmdir(u"Gone"_s) || QDir(player).mkdir(u"Gone"_s));
    // F: is mapped and its folder then removed, so the drive letter resolves to nothing.
    const QString unplugged = machine.mapDrive(u'F');
    machine.writeFile(u"F:\\Song.mp3"_s, "x");
    ASSERT_TRUE(QDir(unplugged).removeRecursively());

    // A folder, a missing name, an unmapped G:, the emptied F: and a path without a drive.
    for (const QString& winPath :
         {u"E:\\Music"_s, u"E:\\Music\\Other.mp3"_s, u"E:\\Gone"_s, u"G:\\Music\\Song.mp3"_s,
          u"F:\\Song.mp3"_s, u"Music\\Song.mp3"_s}) {
        SCOPED_TRACE(winPath.toStdString());
        EXPECT_FALSE(files::exists(winPath));
        EXPECT_EQ(files::size(winPath), std::nullopt);
        EXPECT_EQ(files::openRead(winPath), nullptr);
    }
}

TEST_F(WinFilesTest, HiddenAndSystemFilesAreNotFoundByAPlainLookUp) {
    requireExtendedAttributes();
    // Hidden or System makes exists() false, but size() still reports 1000, so only the plain
    // lookup filters them.
    const std::pair<unsigned, bool> cases[] = {
        {0, true},
        {files::Archive, true},
        {files::ReadOnly | files::Archive, true},
        {files::Hidden, false},
        {files::System, false},
        {files::Hidden | files::System | files::ReadOnly, false},
    };
    for (const auto& [attributes, found] : cases) {
        SCOPED_TRACE(attributes);
        ASSERT_TRUE(files::setAttributes(song, attributes));
        EXPECT_EQ(files::attributes(song), attributes);
        EXPECT_EQ(files::exists(u"E:\\Music\\Song.mp3"_s), found);
        EXPECT_EQ(files::size(u"E:\\Music\\Song.mp3"_s), 1000);
    }
}

TEST_F(WinFilesTest, AttributesAreKeptAsADecimalNumberAndReadOnlyAsMissingWriteBits) {
    requireExtendedAttributes();
    const QByteArray path = QFile::encodeName(song);
    ASSERT_EQ(setxattr(path.constData(), "user.tunewright.attrib", "34", 2, 0), 0);
    // Until its folder is marked as holding some, no entry's attributes are looked for.
    EXPECT_EQ(files::attributes(song), 0u);
    const QByteArray folder = QFile::encodeName(player + u"/Music"_s);
    ASSERT_EQ(setxattr(folder.constData(), "user.tunewright.attribs", "1", 1, 0), 0);
    EXPECT_EQ(files::attributes(song), unsigned(files::Hidden | files::Archive));

    // ReadOnly leaves the stored value and becomes cleared write bits instead, so "4" holds System
    // only and st_mode has no 0222 bits.
    ASSERT_TRUE(files::setAttributes(song, files::ReadOnly | files::System));
    char stored[8] = {};
    EXPECT_EQ(getxattr(path.constData(), "user.tunewright.attrib", stored, sizeof stored), 1);
    EXPECT_STREQ(stored, "4");
    struct stat st {};
    ASSERT_EQ(stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0222, 0u);

    // Storing attributes in a folder marks it.
    const QString other = machine.writeFile(u"E:\\Other\\Song.mp3"_s, "x");
    ASSERT_TRUE(files::setAttributes(other, files::Hidden));
    EXPECT_GT(getxattr(QFile::encodeName(player + u"/Other"_s).constData(),
                       "user.tunewright.attribs", stored, sizeof stored),
              0);
    EXPECT_EQ(files::attributes(other), unsigned(files::Hidden));

    // Setting 0 deletes the xattr and gives the owner write permission back.
    ASSERT_TRUE(files::setAttributes(song, 0));
    EXPECT_EQ(files::attributes(song), 0u);
    EXPECT_LT(getxattr(path.constData(), "user.tunewright.attrib", stored, sizeof stored), 0);
    ASSERT_EQ(stat(path.constData(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
}

TEST_F(WinFilesTest, AFileWithoutWriteBitsIsReadOnly) {
    // No xattrs are needed: missing write bits alone read as ReadOnly, and ReadOnly does not hide
    // the file.
    ASSERT_TRUE(QFile::setPermissions(song, QFile::ReadOwner | QFile::ReadGroup));
    EXPECT_EQ(files::attributes(song), unsigned(files::ReadOnly));
    EXPECT_TRUE(files::exists(u"E:\\Music\\Song.mp3"_s));
    EXPECT_EQ(files::attributes(player + u"/Music/Missing.mp3"_s), 0u);
}

// The file is opened in the walk that checks its path: a link out of the drive opens nothing,
// a link that stays inside opens its file, and a pipe neither opens nor holds the call up.
TEST_F(WinFilesTest, OpeningFollowsOnlyLinksThatStayInsideTheDrive) {
    // Escape points to an absolute folder outside the drive, Inside is a relative link to Music,
    // and pipe.mp3 is a FIFO.
    QTemporaryDir outside;
    QFile secret(outside.filePath(u"secret.txt"_s));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    ASSERT_TRUE(QFile::link(outside.path(), player + u"/Escape"_s));
    ASSERT_TRUE(QFile::link(u"Music"_s, player + u"/Inside"_s));
    ASSERT_EQ(mkfifo(QFile::encodeName(player + u"/pipe.mp3"_s).constData(), 0600), 0);

    EXPECT_EQ(files::openRead(u"E:\\Escape\\secret.txt"_s), nullptr);
    EXPECT_EQ(files::openRead(u"E:\\pipe.mp3"_s), nullptr);
    // The link name is matched without regard to case and its file is read through it.
    const std::unique_ptr<QFile> inside = files::openRead(u"E:\\inside\\song.mp3"_s);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->readAll(), QByteArray(1000, 'x'));
}
