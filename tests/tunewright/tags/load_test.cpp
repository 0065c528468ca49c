/*
 * Tests what loading an MP3 into clsID3MP3 yields and what the first Update then writes. Each test
 * builds a file with the fixture's song() builder, loads it through setFilename, checks the frame
 * records in colFrames() and their marks, saves, and reads the result back with onDisk(). None of
 * these files carries a TCON frame, so a genre record of "Unknown" is added and TCON ends each
 * frame list written.
 */
#include "tests/tunewright/tags/tagfiletest.h"
#include "tunewright/tags/clsid3mp3.h"

using LoadTest = TagFileTest;

// The new genre record alone marks the tag changed, so Update has something to write although the
// user set nothing; afterTag() equal to the bare song's bytes shows the audio follows the new tag
// unchanged.
TEST_F(LoadTest, FileWithoutTagGetsOneNewUnknownGenreThatTheSaveWrites) {
    const QString path = write(song());
    clsID3MP3 tag;
    tag.setFilename(path);
    ASSERT_EQ(tag.filename(), path);
    ASSERT_EQ(tag.colFrames().size(), 1);
    const clsID3Frame& genre = tag.colFrames().first();
    EXPECT_EQ(genre.eType, FrameKind::TCON);
    EXPECT_EQ(genre.vValue.toString(), "Unknown");
    EXPECT_TRUE(genre.bNew);
    EXPECT_TRUE(tag.bChanged());
    EXPECT_EQ(tag.Genre(), "Unknown");

    ASSERT_TRUE(tag.Update());
    const Id3v2Reader file = onDisk(path);
    ASSERT_EQ(file.ids(), QList<QByteArray>{"TCON"});
    EXPECT_EQ(Id3v2Reader::text(file.bodies("TCON").first()), "Unknown");
    EXPECT_EQ(file.afterTag(), song().bytes());
}

// A copy of a frame adds nothing and goes; one that holds another value is the file's own and
// stays, whatever is set in the editor.
TEST_F(LoadTest, ACopyOfAFrameGoesAndOneHoldingAnotherValueStays) {
    // Records follow the file's order: the first "abc" title (index 0) is marked a copy of the
    // later one at index 2, which is kept and is what Title() reads; the "x" title at index 3
    // holds another value and is neither a copy nor changed.
    const QString path = write(song()
                                   .id3v2Frame("TIT2", Mp3Builder::textFrameBody("abc"))
                                   .id3v2Frame("TPE1", Mp3Builder::textFrameBody("Band"))
                                   .id3v2Frame("TIT2", Mp3Builder::textFrameBody("abc"))
                                   .id3v2Frame("TIT2", Mp3Builder::textFrameBody("x")));
    clsID3MP3 tag;
    tag.setFilename(path);
    const QList<clsID3Frame>& records = tag.colFrames();
    // At least four, since the added genre record comes after the file's four frames.
    ASSERT_GE(records.size(), 4);
    EXPECT_TRUE(records.at(0).bDupe);
    EXPECT_FALSE(records.at(2).bDupe || records.at(3).bDupe);
    EXPECT_FALSE(records.at(2).bChanged || records.at(3).bChanged);
    EXPECT_EQ(tag.Title(), "abc");

    tag.setTitle(QStringLiteral("New"));
    ASSERT_TRUE(tag.Update());
    const Id3v2Reader file = onDisk(path);
    // The dropped copy leaves TPE1 first; the kept "abc" title takes "New" and "x" follows it.
    EXPECT_EQ(file.ids(), (QList<QByteArray>{"TPE1", "TIT2", "TIT2", "TCON"}));
    QStringList titles;
    for (const QByteArray& body : file.bodies("TIT2")) {
        titles.append(Id3v2Reader::text(body));
    }
    EXPECT_EQ(titles, (QStringList{"New", "x"}));
    EXPECT_EQ(tag.Title(), "New");
}

// Frames the library does not know are all kind 0 without being alike.
TEST_F(LoadTest, UnknownFramesAreNeitherMergedNorRemoved) {
    const QString path = write(song()
                                   .id3v2Frame("XYZW", QByteArray("\x01\x02\x03", 3))
                                   .id3v2Frame("TDRC", Mp3Builder::textFrameBody("2001"))
                                   .id3v2Frame("ABCD", QByteArray("\x04\x05", 2)));
    clsID3MP3 tag;
    tag.setFilename(path);
    // The first three records are the file's three frames; TDRC gets kind 0 here just like the two
    // made-up identifiers, and none is marked a copy of another.
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(tag.colFrames().at(i).eType, 0);
        EXPECT_FALSE(tag.colFrames().at(i).bDupe);
    }
    ASSERT_TRUE(tag.Update());
    const Id3v2Reader file = onDisk(path);
    EXPECT_EQ(file.ids(), (QList<QByteArray>{"XYZW", "TDRC", "ABCD", "TCON"}));
    // An unknown frame's body is written back byte for byte.
    EXPECT_EQ(file.bodies("XYZW").first(), QByteArray("\x01\x02\x03", 3));
}

TEST_F(LoadTest, ANameThatCannotBeOpenedLeavesNoFileToActOn) {
    const QString first = write(song().id3v2Frame("TIT2", Mp3Builder::textFrameBody("One")));
    clsID3MP3 tag;
    tag.setFilename(first);
    tag.setTitle(QStringLiteral("Changed"));
    const QByteArray before = bytes(first);

    // Loading a path that does not exist clears both the file name and the records loaded from the
    // first file, so the title set on them is dropped too.
    tag.setFilename(QStringLiteral("C:\\missing.mp3"));
    EXPECT_EQ(tag.filename(), QString());
    EXPECT_TRUE(tag.colFrames().isEmpty());
    // With no file, neither a new edit, Update nor StripTags(3) reaches the first file, whose
    // bytes are compared with those read before.
    tag.setTitle(QStringLiteral("Changed"));
    EXPECT_FALSE(tag.Update());
    tag.StripTags(3);
    EXPECT_FALSE(tag.HasTagType(2));
    EXPECT_EQ(bytes(first), before);
}
