/*
 * Checks how clsID3MP3 reads, cleans and writes the genre, track, year and quoted texts of an
 * ID3v2 tag. Setters change the frame value held in memory, and loading through setFilename may
 * rewrite a value and mark its frame changed. Update writes the frames out, and Id3v2Reader reads
 * them back. Each case starts from a fresh song written by the fixture.
 */
#include "tests/tunewright/tags/tagfiletest.h"
#include "tunewright/tags/clsid3mp3.h"

using GenreTest = TagFileTest;

// What a stored genre reads as after loading, and what the save writes for it.
TEST_F(GenreTest, LoadShowsThePlainNameAndSaveWritesTheNumberedForm) {
    // stored is the TCON text. getter is what Genre returns after setGenre on a song without a
    // tag, loaded is what it returns after loading that text from a file, and saved is the text
    // Update writes.
    const struct {
        const char* stored;
        const char* getter;  // before the clean-up of the load
        const char* loaded;
        const char* saved;
    } cases[] = {
        {"(17)", "Rock", "Rock", "(17)Rock"},
        {"(17)(18)", "Rock", "Rock", "(17)Rock"},
        {"()", "Blues", "Blues", "(0)Blues"},
        {"(17)Rock", "(17)Rock", "Rock", "(17)Rock"},
        {"{17}", "{17}", "Rock", "(17)Rock"},
        {"(85)", "Bebob", "Bebob", "(85)Bebob"},
        {"Swing", "Swing", "Swing", "(83)Swing"},
        {"folklore", "folklore", "folklore", "(115)folklore"},
        {"(84)", "(84)", "(84}", "(84}"},
        {"(300)", "(300)", "(300}", "(300}"},
        {"(999)", "(999)", "(999}", "(999}"},
        {"Unknown", "Unknown", "Unknown", "Unknown"},
        {"Chiptune", "Chiptune", "Chiptune", "Chiptune"},
        // the clean-up ends without harm where it cannot read the genre
        {"(17", "(17", "(17", "(17"},
        {"{40000}", "{40000}", "{40000}", "{40000}"},
        {"((", "((", "((", "(("},
    };
    // A bracketed number becomes its list name, and the save puts the number back in front: "(17)"
    // loads as Rock and saves as "(17)Rock". A listed name gains its number, as Swing becomes
    // "(83)Swing", while Unknown and unlisted names are written as they are.
    for (const auto& c : cases) {
        clsID3MP3 raw;
        raw.setFilename(write(song()));
        raw.setGenre(QString::fromLatin1(c.stored));
        // The getter alone turns a bare bracketed number into its name, but leaves "(17)Rock" and
        // "{17}" for the load's clean-up.
        EXPECT_EQ(raw.Genre(), QString::fromLatin1(c.getter)) << c.stored;

        const QString path = write(
            song().id3v2Frame("TCON", Mp3Builder::textFrameBody(QString::fromLatin1(c.stored))));
        clsID3MP3 tag;
        tag.setFilename(path);
        EXPECT_EQ(tag.Genre(), QString::fromLatin1(c.loaded)) << c.stored;
        ASSERT_TRUE(tag.Update()) << c.stored;
        const QList<QByteArray> tcon = onDisk(path).bodies("TCON");
        ASSERT_EQ(tcon.size(), 1) << c.stored;
        EXPECT_EQ(Id3v2Reader::text(tcon.first()), QString::fromLatin1(c.saved)) << c.stored;
        // The save does not change what Genre returns afterwards.
        EXPECT_EQ(tag.Genre(), QString::fromLatin1(c.loaded)) << c.stored;
    }
}

// Loading "(17)" rewrites the frame's value to Rock and marks the frame changed, though no setter
// ran.
TEST_F(GenreTest, ALoadedNumberIsMarkedChanged) {
    clsID3MP3 tag;
    tag.setFilename(write(song().id3v2Frame("TCON", Mp3Builder::textFrameBody("(17)"))));
    EXPECT_TRUE(tag.colFrames().first().bChanged);
    EXPECT_EQ(tag.colFrames().first().vValue.toString(), "Rock");
}

// Clearing the genre removes TCON from the file even though the save's steps set it again.
// Afterwards Genre reads Unknown.
TEST_F(GenreTest, AnEmptiedGenreIsRemovedThoughTheSaveStepsSetItAgain) {
    const QString path = write(song()
                                   .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Song"))
                                   .id3v2Frame("TCON", Mp3Builder::textFrameBody("(17)")));
    clsID3MP3 tag;
    tag.setFilename(path);
    tag.setGenre(QString());
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(onDisk(path).ids(), QList<QByteArray>{"TIT2"});
    EXPECT_EQ(tag.Genre(), "Unknown");
}

TEST_F(GenreTest, AGenreTypedByTheUserIsWrittenNumbered) {
    const QString path = write(song().id3v2Frame("TCON", Mp3Builder::textFrameBody("(17)")));
    clsID3MP3 tag;
    tag.setFilename(path);
    // Spaces around a typed name are dropped before it is matched, so Bebob gets its number 85.
    tag.setGenre(QStringLiteral(" Bebob "));
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(Id3v2Reader::text(onDisk(path).bodies("TCON").first()), "(85)Bebob");
}

using TrackTest = TagFileTest;

// Track and total come from the TRCK text split at the slash. A missing or empty frame, or an
// unreadable total, gives 0; a half beyond the qint16 range gives no value.
TEST_F(TrackTest, NumbersReadFromTheFrameText) {
    const struct {
        const char* track;  // nullptr: no frame
        std::optional<qint16> number;
        std::optional<qint16> total;
    } cases[] = {
        {"7", 7, 0},
        {"7/12", 7, 12},
        {"", 0, 0},
        {nullptr, 0, 0},
        {"5/x", 5, 0},
        {"99999/3", std::nullopt, 3},
        {"3/99999", 3, std::nullopt},
    };
    for (const auto& c : cases) {
        Mp3Builder builder = song();
        if (c.track) {
            builder.id3v2Frame("TRCK", Mp3Builder::textFrameBody(QString::fromLatin1(c.track)));
        }
        clsID3MP3 tag;
        tag.setFilename(write(builder));
        EXPECT_EQ(tag.Track(), c.number) << c.track;
        EXPECT_EQ(tag.TotalTracks(), c.total) << c.track;
    }
}

// setTrack and setTotalTracks rewrite only their half of TRCK and keep the other half's text even
// when it is too large to read, as "3/99999" and "99999/9" show. A TRCK without a total gains
// "/0".
TEST_F(TrackTest, SettingOneHalfKeepsTheOther) {
    const struct {
        const char* track;
        const char* afterTrack3;
        const char* afterTotal9;
    } cases[] = {
        {"7/12", "3/12", "7/9"},
        {"7", "3/0", "7/9"},
        {"3/99999", "3/99999", "3/9"},
        {"99999/4", "3/4", "99999/9"},
    };
    for (const auto& c : cases) {
        const QString path = write(
            song().id3v2Frame("TRCK", Mp3Builder::textFrameBody(QString::fromLatin1(c.track))));
        clsID3MP3 tag;
        tag.setFilename(path);
        tag.setTrack(3);
        EXPECT_EQ(tag.GetFrameValue(FrameKind::TRCK).toString(), c.afterTrack3) << c.track;
        // Reloads the file so that setTotalTracks starts from the stored TRCK, not from the
        // setTrack result.
        tag.setFilename(path);
        tag.setTotalTracks(9);
        EXPECT_EQ(tag.GetFrameValue(FrameKind::TRCK).toString(), c.afterTotal9) << c.track;
    }
}

// Year takes the number the text starts with. A year of 0 is written as the text "0" instead of
// removing the frame.
TEST_F(TrackTest, YearReadsItsLeadingNumberAndZeroIsWritten) {
    const QString path = write(song().id3v2Frame("TYER", Mp3Builder::textFrameBody("1999a")));
    clsID3MP3 tag;
    tag.setFilename(path);
    EXPECT_EQ(tag.Year(), 1999);
    tag.setYear(0);
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(Id3v2Reader::text(onDisk(path).bodies("TYER").first()), "0");
}

using QuotesTest = TagFileTest;

// Double quotes in the comment and the title read as single quotes and are saved that way, while
// TPE2 keeps its double quotes.
TEST_F(QuotesTest, DoubleQuotesReadAndAreWrittenAsSingleOnes) {
    const QString path = write(song()
                                   .id3v2Frame("COMM", QByteArray("\0eng\0say \"hi\"", 14))
                                   .id3v2Frame("TIT2", Mp3Builder::textFrameBody("\"Quoted\""))
                                   .id3v2Frame("TPE2", Mp3Builder::textFrameBody("\"band\"")));
    clsID3MP3 tag;
    tag.setFilename(path);
    EXPECT_EQ(tag.Comments(), "say 'hi'");
    EXPECT_EQ(tag.Title(), "'Quoted'");
    ASSERT_TRUE(tag.Update());
    const Id3v2Reader file = onDisk(path);
    EXPECT_EQ(Id3v2Reader::described(file.bodies("COMM").first(), true).text, "say 'hi'");
    EXPECT_EQ(Id3v2Reader::text(file.bodies("TIT2").first()), "'Quoted'");
    EXPECT_EQ(Id3v2Reader::text(file.bodies("TPE2").first()), "\"band\"");  // not one of them
}
