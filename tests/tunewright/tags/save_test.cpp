#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/files/winfiles.h"
#include "tests/support/folderswap.h"
#include "tests/tunewright/tags/tagfiletest.h"
#include "tunewright/tags/clsid3mp3.h"

using SaveTest = TagFileTest;

namespace {

// A tag of one title frame with the given second flag byte (0x80 compressed, 0x40 encrypted).
QByteArray flaggedTitle(char flags) {
    const QByteArray frame =
        QByteArray("TIT2\0\0\0\x06\0", 9) + flags + QByteArray("\x01\0\0\0\x10x", 6);
    return QByteArray("ID3\x03\0\0\0\0\0", 9) + char(frame.size()) + frame +
           Mp3Builder().frames(4).bytes();
}

Mp3Builder withVersion1(Mp3Builder builder) {
    return builder.id3v1("v1 title", "v1 artist", "album", "1999", "comment", 3, 17);
}

}  // namespace

TEST_F(SaveTest, TheAudioAndTheVersion1BlockAfterTheTagStayAsTheyWere) {
    const Mp3Builder source =
        withVersion1(song().id3v2Frame("TIT2", Mp3Builder::textFrameBody("Short")));
    const QString path = write(source);
    const QByteArray after = Id3v2Reader(source.bytes()).afterTag();
    clsID3MP3 tag;
    tag.setFilename(path);
    tag.setTitle(QString(3000, u'x'));  // the tag grows beyond its place
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(onDisk(path).afterTag(), after);
    tag.setTitle(QStringLiteral("y"));
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(onDisk(path).afterTag(), after);
    EXPECT_FALSE(onDisk(path).ids().contains("COMM"));  // the version 1 block stays out
}

TEST_F(SaveTest, ASecondUpdateNeitherAddsTwiceNorPairsWrongly) {
    const QString path = write(song()
                                   .id3v2Frame("TIT2", Mp3Builder::textFrameBody("abc"))
                                   .id3v2Frame("TIT2", Mp3Builder::textFrameBody("abc"))
                                   .id3v2Frame("TPE1", Mp3Builder::textFrameBody("Band")));
    clsID3MP3 tag;
    tag.setFilename(path);
    tag.setAlbum(QStringLiteral("Album"));
    ASSERT_TRUE(tag.Update());
    ASSERT_TRUE(tag.Update());
    tag.setArtist(QStringLiteral("Other"));
    ASSERT_TRUE(tag.Update());
    const Id3v2Reader file = onDisk(path);
    EXPECT_EQ(file.ids(), (QList<QByteArray>{"TIT2", "TPE1", "TCON", "TALB"}));
    EXPECT_EQ(Id3v2Reader::text(file.bodies("TIT2").first()), "abc");
    EXPECT_EQ(Id3v2Reader::text(file.bodies("TPE1").first()), "Other");
}

// Another program changing a frame after the load, even to a tag of the same length, is what
// the save starts from: only the frame the user changed differs from what that program wrote.
TEST_F(SaveTest, AFrameChangedByAnotherProgramSinceTheLoadIsKept) {
    const auto songBy = [&](const char* artist) {
        return song()
            .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Old"))
            .id3v2Frame("TPE1", Mp3Builder::textFrameBody(artist));
    };
    const QString path = write(songBy("Band"));
    clsID3MP3 tag;
    tag.setFilename(path);
    write(songBy("Bend"));
    tag.setTitle(QStringLiteral("New"));
    ASSERT_TRUE(tag.Update());
    const Id3v2Reader file = onDisk(path);
    EXPECT_EQ(Id3v2Reader::text(file.bodies("TIT2").first()), "New");
    EXPECT_EQ(Id3v2Reader::text(file.bodies("TPE1").first()), "Bend");
    EXPECT_EQ(tag.Artist(), QStringLiteral("Bend"));
}

TEST_F(SaveTest, AReadOnlyFileIsSavedAndNoLongerReadOnly) {
    const QString path = write(song());
    ASSERT_TRUE(platform::files::setAttributes(host(path), platform::files::ReadOnly));
    clsID3MP3 tag;
    tag.setFilename(path);
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(platform::files::attributes(host(path)) & platform::files::ReadOnly, 0u);
    EXPECT_EQ(onDisk(path).ids(), QList<QByteArray>{"TCON"});
}

// A song reached through a link inside the drive reads as the file behind it, but no save writes
// through the link: the link stays a link and the file keeps its bytes, whether the tag fits.
TEST_F(SaveTest, ASongBehindALinkLoadsButIsNeverWrittenThroughIt) {
    const QByteArray old = song()
                               .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Old title"))
                               .id3v2Padding(256)
                               .bytes();
    const QString target = write(old);
    const QString link = host(QStringLiteral("C:\\")) + QStringLiteral("/link.mp3");
    ASSERT_EQ(symlink("song.mp3", QFile::encodeName(link).constData()), 0);
    for (const QString& title : {QStringLiteral("New title"), QString(3000, u'x')}) {
        clsID3MP3 tag;
        tag.setFilename(QStringLiteral("C:\\link.mp3"));
        EXPECT_EQ(tag.Title(), QStringLiteral("Old title"));
        tag.setTitle(title);
        EXPECT_FALSE(tag.Update());
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(bytes(target), old);
    }
}

// Someone exchanging the song's folder with a link to a folder outside the drive while it is
// saved: saves may fail, but the read-only file of the same name out there is never touched.
TEST_F(SaveTest, AFolderSwappedForALinkNeverLeadsTheSaveOutTheDrive) {
    const QTemporaryDir outside;
    const QString outsideSong = outside.path() + QStringLiteral("/song.mp3");
    const QByteArray outsideBytes = withVersion1(song()).bytes();
    QFile file(outsideSong);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(outsideBytes) == outsideBytes.size());
    file.close();
    ASSERT_TRUE(platform::files::setAttributes(outsideSong, platform::files::ReadOnly));
    const QString path = write(withVersion1(song()), QStringLiteral("Music\\song.mp3"));
    {
        const FolderSwap swap(QFileInfo(host(path)).path(), outside.path());
        // As many saves as it takes for the swaps to meet them often.
        for (int i = 0; i < 3000 || swap.exchanges() < 3000; ++i) {
            clsID3MP3 tag;
            tag.setFilename(path);
            tag.setTitle(QString(i % 7 * 500, u'x'));  // in place and into a copy
            tag.Update();
            tag.StripTags(ID3TT_ID3V1);
        }
    }
    EXPECT_EQ(platform::files::attributes(outsideSong), platform::files::ReadOnly);
    QFile after(outsideSong);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), outsideBytes);
    EXPECT_EQ(
        QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("song.mp3")});
}

TEST_F(SaveTest, AFailedWriteIsAFailure) {
    const QString folder = machine_.mapDrive(u'E');
    machine_.writeFile(QStringLiteral("E:\\song.mp3"), song().bytes());
    clsID3MP3 tag;
    tag.setFilename(QStringLiteral("E:\\song.mp3"));
    tag.setTitle(QStringLiteral("Never written"));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_FALSE(tag.Update());
    EXPECT_EQ(tag.Title(), "Never written");  // the store stays for another try
}

TEST_F(SaveTest, FieldDoesNotExistIsShownOnceAndTheFrameAddedWithoutIt) {
    const QString path = write(song());
    clsID3MP3 tag;
    tag.setFilename(path);
    tag.SetFrameValue(FrameKind::TIT2, QStringLiteral("Title"), QStringLiteral("descriptor"));
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(prompts_.texts(), QStringList{"Field doesn't exist"});
    EXPECT_EQ(Id3v2Reader::text(onDisk(path).bodies("TIT2").first()), "Title");
}

// Frames kept from the library are never written back: they would be lost.
TEST_F(SaveTest, ATagWithFramesTheLibraryMustNotReadIsLeftByteForByte) {
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"compressed frame", flaggedTitle(char(0x80))},
        {"encrypted frame", flaggedTitle(0x40)},
    };
    for (const auto& c : cases) {
        const QString path = write(c.file);
        const QByteArray before = bytes(path);
        clsID3MP3 tag;
        tag.setFilename(path);
        tag.setTitle(QStringLiteral("New"));
        EXPECT_FALSE(tag.Update()) << c.name;
        EXPECT_EQ(bytes(path), before) << c.name;
        EXPECT_EQ(tag.Title(), "New") << c.name;
    }
}

TEST_F(SaveTest, StripRemovesVersion1ThenVersion2AndReloads) {
    const Mp3Builder source =
        withVersion1(song().id3v2Frame("TIT2", Mp3Builder::textFrameBody("Title")));
    const QString path = write(source);
    clsID3MP3 tag;
    tag.setFilename(path);
    EXPECT_TRUE(tag.HasTagType(1));
    EXPECT_TRUE(tag.HasTagType(2));
    tag.StripTags(3);
    EXPECT_EQ(bytes(path), song().bytes());
    EXPECT_FALSE(tag.HasTagType(1));
    EXPECT_FALSE(tag.HasTagType(2));
    EXPECT_EQ(tag.Title(), QString());
    EXPECT_EQ(tag.colFrames().size(), 1);  // the new genre of a file without tag
}

TEST_F(SaveTest, StripOfOneTypeLeavesTheOther) {
    const QString path =
        write(withVersion1(song().id3v2Frame("TIT2", Mp3Builder::textFrameBody("T"))));
    clsID3MP3 tag;
    tag.setFilename(path);
    tag.StripTags(1);
    EXPECT_FALSE(tag.HasTagType(1));
    EXPECT_EQ(tag.Title(), "T");
    EXPECT_EQ(onDisk(path).afterTag(), song().bytes());
}

// A tag that outgrows its place is written into a copy that replaces the file: the copy keeps
// what the old file had besides its bytes.
TEST_F(SaveTest, AFileRewrittenWholeKeepsItsPermissionsAndAttributes) {
    const QString path = write(song().id3v1("t", "a", "b", "2000", "c", 1, 2));
    QFile::setPermissions(host(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(platform::files::setAttributes(host(path), platform::files::Archive));
    clsID3MP3 tag;
    tag.setFilename(path);
    tag.setTitle(QString(3000, u'x'));
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(onDisk(path).afterTag(), song().id3v1("t", "a", "b", "2000", "c", 1, 2).bytes());
    const QFile::Permissions byUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(host(path)) & ~byUser,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(platform::files::attributes(host(path)), unsigned(platform::files::Archive));
}
