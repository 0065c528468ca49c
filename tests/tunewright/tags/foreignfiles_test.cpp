/*
 * Runs clsID3MP3 over ID3v2 tags laid out as other programs write them, built by Mp3Builder and
 * the shared TagFileCases table. Each test writes a file and points a fresh clsID3MP3 at it with
 * setFilename, which loads the tag. It then uses the getters, Update or StripTags(2), and reads
 * the file back with Id3v2Reader. Tag type 2 is the ID3v2 tag throughout.
 */
#include "tests/support/framebodies.h"
#include "tests/support/tagfilecases.h"
#include "tests/tunewright/tags/tagfiletest.h"
#include "tunewright/tags/clsid3mp3.h"

using ForeignFileTest = TagFileTest;

// A save keeps every frame it did not change, or declines and leaves the file as it was; then
// the tag can still be removed, by its length alone.
TEST_F(ForeignFileTest, EveryFrameStaysOrTheTagIsLeftByteForByte) {
    // Each case either lists the frames a save must leave, or lists none and names the refusal
    // text the save must give.
    for (const TagFileCase& c : TagFileCases(QStringLiteral("New title"))) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.file);
        clsID3MP3 tag;
        tag.setFilename(path);
        // Every case holds an ID3v2 tag, whether or not its frames can be written back.
        EXPECT_TRUE(tag.HasTagType(2));
        tag.setTitle(QStringLiteral("New title"));
        const bool saved = tag.Update();
        // An empty frame list marks a tag the save must decline: Update returns false, the file
        // keeps every byte, and NotWrittenReason holds the case's refusal.
        if (c.frames.isEmpty()) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(bytes(path), c.file);
            EXPECT_TRUE(tag.NotWrittenReason().contains(c.refusal))
                << tag.NotWrittenReason().toStdString();
            // Stripping needs only the tag's stated length, so even a declined tag comes off and
            // leaves exactly the case's afterTag bytes.
            tag.StripTags(2);
            EXPECT_EQ(bytes(path), c.afterTag);
            EXPECT_FALSE(tag.HasTagType(2));
            continue;
        }
        ASSERT_TRUE(saved);
        const Id3v2Reader file = onDisk(path);
        // Every saved case comes out as ID3v2.3 whatever version was read. The new tag must read
        // whole, with the same frame descriptions and the same bytes after it.
        EXPECT_EQ(file.major(), 3);
        EXPECT_TRUE(file.readWhole());
        EXPECT_EQ(file.described(), c.frames);
        EXPECT_EQ(file.afterTag(), c.afterTag);
        EXPECT_EQ(tag.Title(), "New title");
    }
}

// Some programs write ID3v2.4 frame sizes as plain numbers and set the extended-header flag with
// no extended header: such a tag reads as other readers read it.
TEST_F(ForeignFileTest, Version24ReadsAsTheEditorShowsIt) {
    // Builds one ID3v2.4 tag with UTF-8 text, a 200-character comment, a year, a track with total
    // and a numeric genre, so each getter has something to convert.
    const auto build = [](Mp3Builder song) {
        return song.id3v2Version(4)
            .id3v2Frame("TIT2", FrameBodies::text(QStringLiteral("Title")))
            .id3v2Frame("TPE1", FrameBodies::text(QStringLiteral("\u30a2"), FrameBodies::Utf8))
            .id3v2Frame("COMM", FrameBodies::described("eng", {}, QString(200, u'c')))
            .id3v2Frame("TALB", FrameBodies::text(QStringLiteral("Album")))
            .id3v2Frame("TDRC", FrameBodies::text(QStringLiteral("2004")))
            .id3v2Frame("TRCK", FrameBodies::text(QStringLiteral("2/9")))
            .id3v2Frame("TCON", FrameBodies::text(QStringLiteral("17")));
    };
    // The second case stores frame sizes as plain numbers and sets header flag 0x40, the
    // extended-header flag, with no extended header following.
    const struct {
        const char* name;
        Mp3Builder song;
    } cases[] = {
        {"as the format says", build(song())},
        {"plain sizes, a flag without its header",
         build(song().id3v2PlainSizes().id3v2BareFlags(0x40))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.song);
        clsID3MP3 tag;
        tag.setFilename(path);
        EXPECT_EQ(tag.Title(), "Title");
        EXPECT_EQ(tag.Artist(), QStringLiteral("\u30a2"));
        EXPECT_EQ(tag.Comments(), QString(200, u'c'));
        EXPECT_EQ(tag.Album(), "Album");
        EXPECT_EQ(tag.Year(), 2004);
        EXPECT_EQ(tag.Track(), 2);
        EXPECT_EQ(tag.TotalTracks(), 9);
        // The genre frame holds "17", which reads as its list name.
        EXPECT_EQ(tag.Genre(), "Rock");
        // In both layouts, FramesSize must match the tag size Id3v2Reader finds.
        EXPECT_EQ(tag.FramesSize(), onDisk(path).tagSize());
    }
}

// With every frame gone there is no tag to write: the file loses it, which is what was asked.
TEST_F(ForeignFileTest, ASaveThatLeavesNoFrameRemovesTheTag) {
    // The song keeps an ID3v1 tag, so once the ID3v2 tag is gone the file must equal these bytes
    // exactly.
    const Mp3Builder audio = song().id3v1("t", "a", "b", "2000", "c", 1, 2);
    // A copy, so that audio stays free of the ID3v2 frames added to tagged.
    Mp3Builder tagged = audio;
    const QString path = write(tagged.id3v2Frame("TIT2", FrameBodies::text(QStringLiteral("T")))
                                   .id3v2Frame("COMM", FrameBodies::described("eng", {}, "c"))
                                   .id3v2Frame("TCON", FrameBodies::text(QStringLiteral("Pop"))));
    clsID3MP3 tag;
    tag.setFilename(path);
    // Emptying all three frames leaves no frame to write.
    tag.setTitle({});
    tag.setComments({});
    tag.setGenre({});
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(bytes(path), audio.bytes());
    EXPECT_EQ(tag.colFrames().size(), 1);  // the genre "Unknown" of a file without a tag
    EXPECT_EQ(tag.Genre(), "Unknown");
}

// HasTagType(2) goes by the tag header alone: frames that are compressed or absent still make a
// tag. A size with a high bit set, a size past the file's end or major version 5 makes none, and
// StripTags then leaves the file untouched.
TEST_F(ForeignFileTest, ATagIsThereWhenItsHeaderIsWhateverItsFrames) {
    const QByteArray audio = song().bytes();
    const struct {
        const char* name;
        QByteArray file;
        bool tag;
    } cases[] = {
        {"compressed frame",
         song()
             .id3v2Frame("TIT2", qCompress(FrameBodies::text(QStringLiteral("T"))), 0x0080)
             .bytes(),
         true},
        {"no frame, only padding", song().id3v2Padding(64).bytes(), true},
        {"version 2.4 with footer", song().id3v2Version(4).id3v2Flags(0x10).id3v2Padding(8).bytes(),
         true},
        {"size that is not synch-safe", "ID3\x03\0\0\0\0\x80\0" + audio, false},
        {"longer than the file", "ID3\x03\0\0\0\x7f\0\0" + audio, false},
        {"version 5", "ID3\x05\0\0\0\0\0\0" + audio, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.file);
        clsID3MP3 tag;
        tag.setFilename(path);
        EXPECT_EQ(tag.HasTagType(2), c.tag);
        tag.StripTags(2);
        EXPECT_EQ(bytes(path), c.tag ? audio : c.file);
    }
}
