/*
 * Tests ReadId3v1Fields and WriteId3v1Fields on MP3 files on a drive mapped by MachineFixture;
 * most tests use the one path Song. Each test writes its starting bytes, calls the reader or
 * writer, and compares the result with what onDisk reads back from the host file. The block
 * checked is the file's last 128 bytes: "TAG"; title, artist and album of 30 bytes each; a 4-byte
 * year; a 30-byte comment area whose last byte can hold the track; and a genre byte. Writes are
 * also checked under a file size limit, with a folder swapped for a link, and under code page 932.
 */
#include "tunewright/id3v1/id3v1fields.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/support/folderswap.h"
#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tunewright/id3v1/genrelist.h"
#include "tunewright/tageditor/genrechoice.h"

namespace {

// All tests in the fixture share this path, so each write replaces whatever the previous step left
// there.
const QString Song = QStringLiteral("C:\\Music\\song.mp3");

// A block built byte by byte: "TAG", then the fields exactly as given, padded with pad.
QByteArray rawBlock(const QByteArray& title, char pad, const QByteArray& comment30 = {},
                    char genre = 17) {
    // Pads text up to width, so text must be no longer than width. For "abc" and width 30 it gives
    // 3 text bytes and 27 pad bytes.
    const auto field = [pad](const QByteArray& text, int width) {
        return text + QByteArray(width - text.size(), pad);
    };
    // With each text within its width this is 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes: one whole
    // block, with the genre as its last byte.
    return "TAG" + field(title, 30) + field("Artist", 30) + field("Album", 30) + field("1999", 4) +
           field(comment30, 30) + genre;
}

class Id3v1Test : public ::testing::Test {
protected:
    // Song is a C: path, so the drive must be mapped before any file is written or read.
    void SetUp() override { machine.mapDrive('C'); }

    // Returns the bytes so a test can keep them as the state to compare against after a write.
    QByteArray write(const QByteArray& bytes) {
        machine.writeFile(Song, bytes);
        return bytes;
    }
    QByteArray onDisk() const {
        QFile file(machine.host(Song));
        // A file that cannot be opened reads as empty, so a comparison with expected bytes fails
        // instead of stopping the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    Id3v1Write writeTitle(const QString& title, int track = 1,
                          std::optional<quint8> genre = std::nullopt) {
        // Only title, track and genre vary; the other fields stay fixed.
        return WriteId3v1Fields(Song, title, "Artist", "Album", "2001", "Comment", track, genre);
    }

    MachineFixture machine;
};

}  // namespace

TEST_F(Id3v1Test, ABlockNeedsMoreThan128BytesAndTheExactMarker) {
    const QByteArray block = Mp3Builder().id3v1("T", "A", "B", "2000", "", 1, 0).bytes();
    ASSERT_EQ(block.size(), 128);
    const struct {
        const char* name;
        QByteArray bytes;
        bool hasBlock;
    } cases[] = {
        {"128 bytes beginning with TAG", block, false},
        {"129 bytes ending in a block", "x" + block, true},
        {"lower-case marker", "x" + QByteArray(block).replace(0, 3, "tag"), false},
        {"no marker", QByteArray(4000, '\0'), false},
        {"empty file", QByteArray(), false},
    };
    // The same path is rewritten for each case, so each read sees only that case's bytes. A file
    // of exactly 128 bytes counts as having no block; 129 bytes does.
    for (const auto& c : cases) {
        write(c.bytes);
        EXPECT_EQ(ReadId3v1Fields(Song).has_value(), c.hasBlock) << c.name;
    }
    // Neither a missing folder nor an unmapped drive (Q:) yields a block.
    EXPECT_FALSE(ReadId3v1Fields("C:\\Missing\\song.mp3"));
    EXPECT_FALSE(ReadId3v1Fields("Q:\\song.mp3"));
}

TEST_F(Id3v1Test, NulAndBlankPaddingReadAlikeAndInnerBlanksStay) {
    // The same block is written once padded with NUL bytes and once with blanks; both must read
    // back without the padding.
    for (char pad : {'\0', ' '}) {
        write(Mp3Builder().frames(2).rawId3v1(rawBlock("abc", pad)).bytes());
        const auto fields = ReadId3v1Fields(Song);
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->Title, "abc") << int(pad);
        EXPECT_EQ(fields->Artist, "Artist") << int(pad);
        EXPECT_EQ(fields->Year, "1999") << int(pad);
    }
    write(Mp3Builder().frames(2).rawId3v1(rawBlock("a b", ' ')).bytes());
    EXPECT_EQ(ReadId3v1Fields(Song)->Title, "a b");
    // Whatever stands after the first NUL is not part of the text.
    write(Mp3Builder().frames(2).rawId3v1(rawBlock(QByteArray("ab\0cd", 5), ' ')).bytes());
    EXPECT_EQ(ReadId3v1Fields(Song)->Title, "ab");
}

TEST_F(Id3v1Test, AThirtyByteCommentGivesItsLastByteAsTheTrack) {
    const QByteArray comment = "123456789012345678901234567890";
    write(Mp3Builder().frames(2).rawId3v1(rawBlock("T", ' ', comment)).bytes());
    const auto fields = ReadId3v1Fields(Song);
    ASSERT_TRUE(fields);
    // The comment holds no NUL, so only its first 29 bytes are text. The 30th byte, the character
    // '0', is read as track number 48.
    EXPECT_EQ(fields->Comment, "12345678901234567890123456789");
    EXPECT_EQ(fields->Track, '0');
    // The classic layout with a NUL before the track byte.
    write(Mp3Builder().frames(2).id3v1("T", "A", "B", "2000", "Nice", 7, 0).bytes());
    EXPECT_EQ(ReadId3v1Fields(Song)->Comment, "Nice");
    EXPECT_EQ(ReadId3v1Fields(Song)->Track, 7);
}

TEST_F(Id3v1Test, GenreBytesReadAsTheirListNames) {
    const struct {
        int byte;
        std::optional<QString> name;
    } cases[] = {{0, "Blues"},      {83, "Swing"},       {84, std::nullopt}, {85, "Bebob"},
                 {115, "Folklore"}, {116, std::nullopt}, {255, std::nullopt}};
    for (const auto& c : cases) {
        write(Mp3Builder().frames(1).id3v1("T", "A", "B", "2000", "", 1, c.byte).bytes());
        const auto fields = ReadId3v1Fields(Song);
        ASSERT_TRUE(fields) << c.byte;
        // The raw byte is kept even where the list has no name for it, as for 84, 116 and 255.
        EXPECT_EQ(fields->Genre, c.byte);
        EXPECT_EQ(V1GenreName(fields->Genre), c.name) << c.byte;
    }
}

TEST_F(Id3v1Test, ChosenGenresWriteTheirBytesAndTypedTextKeepsTheByte) {
    const struct {
        const char* chosen;
        int byte;
    } cases[] = {{"Blues", 0},      {"Swing", 83},    {"Bebob", 85},
                 {"Folklore", 115}, {"Unknown", 255}, {"My own genre", 42}};
    for (const auto& c : cases) {
        // Every case starts from genre byte 42. So "My own genre" shows that typed text leaves the
        // byte unchanged, while "Unknown" writes 255.
        write(Mp3Builder().frames(1).id3v1("T", "A", "B", "2000", "", 1, 42).bytes());
        ASSERT_EQ(writeTitle("T", 1, GenreByteOfChoice(c.chosen)), Id3v1Write::Written);
        // The genre byte is the file's last byte because the block ends the file.
        EXPECT_EQ(quint8(onDisk().back()), c.byte) << c.chosen;
    }
}

TEST_F(Id3v1Test, WritingKeepsTheLengthTheMarkerAndEveryByteBefore) {
    const QByteArray before = write(Mp3Builder()
                                        .frames(3)
                                        .id3v2Frame("TIT2", Mp3Builder::textFrameBody("v2"))
                                        .id3v1("Old", "Old", "Old", "1990", "Old", 3, 9)
                                        .bytes());
    ASSERT_EQ(WriteId3v1Fields(Song, "New title", "New artist", "New album", "2024", "New comment",
                               7, std::nullopt),
              Id3v1Write::Written);
    const QByteArray after = onDisk();
    ASSERT_EQ(after.size(), before.size());
    // Only the last 125 bytes may change. Everything before them, including the three marker
    // bytes, the ID3v2 frame and the audio, must stay as written.
    EXPECT_EQ(after.first(after.size() - 125), before.first(before.size() - 125));
    const auto fields = ReadId3v1Fields(Song);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->Title, "New title");
    EXPECT_EQ(fields->Artist, "New artist");
    EXPECT_EQ(fields->Album, "New album");
    EXPECT_EQ(fields->Year, "2024");
    EXPECT_EQ(fields->Comment, "New comment");
    EXPECT_EQ(fields->Track, 7);
    EXPECT_EQ(fields->Genre, 9);  // no genre given: the byte keeps its value
}

TEST_F(Id3v1Test, TextsAreCutToTheirFieldOrPaddedWithBlanks) {
    write(Mp3Builder().frames(1).id3v1("T", "A", "B", "2000", "", 1, 0).bytes());
    // Each input goes past its width: 31 title characters, a 5-character year and 40 comment
    // characters, with track 0 and no genre.
    ASSERT_EQ(WriteId3v1Fields(Song, QString(31, u'x'), "ab", "", "20245", QString(40, u'c'), 0,
                               std::nullopt),
              Id3v1Write::Written);
    const QByteArray block = onDisk().last(128);
    EXPECT_EQ(block.sliced(3, 30), QByteArray(30, 'x'));
    EXPECT_EQ(block.sliced(33, 30), "ab" + QByteArray(28, ' '));
    EXPECT_EQ(block.sliced(63, 30), QByteArray(30, ' '));
    EXPECT_EQ(block.sliced(93, 4), "2024");
    // The comment takes 29 bytes, leaving byte 126 for the track, here 0.
    EXPECT_EQ(block.sliced(97, 29), QByteArray(29, 'c'));
    EXPECT_EQ(block.at(126), '\0');
    // Padding is blanks, so the first 126 bytes hold no NUL at all.
    EXPECT_FALSE(block.first(126).contains('\0'));
}

TEST_F(Id3v1Test, ATrackOutsideAByteIsRefusedAndNothingWritten) {
    const QByteArray before =
        write(Mp3Builder().frames(1).id3v1("Old", "A", "B", "2000", "", 5, 0).bytes());
    // Values outside 0..255 are refused before the file is touched, so the bytes stay exactly as
    // first written.
    for (int track : {300, 256, -1}) {
        EXPECT_EQ(writeTitle("New", track), Id3v1Write::TrackOutOfRange) << track;
        EXPECT_EQ(onDisk(), before) << track;
    }
    // Both ends of the byte range are accepted and read back as given.
    for (int track : {0, 7, 255}) {
        ASSERT_EQ(writeTitle("New", track), Id3v1Write::Written);
        EXPECT_EQ(ReadId3v1Fields(Song)->Track, track);
    }
}

TEST_F(Id3v1Test, AFileWithoutABlockGetsANewOneAtItsEnd) {
    const QByteArray audio = Mp3Builder().frames(2).bytes();
    // "TAG short" starts with the marker but is only 9 bytes long, so it holds no block and gets
    // one appended like plain audio.
    for (const QByteArray& before : {audio, QByteArray("TAG short")}) {
        write(before);
        ASSERT_EQ(writeTitle("Fresh", 4), Id3v1Write::Written);
        const QByteArray after = onDisk();
        // The new block goes after the old bytes: the file grows by 128 and keeps its old contents
        // as a prefix.
        ASSERT_EQ(after.size(), before.size() + 128);
        EXPECT_TRUE(after.startsWith(before));
        EXPECT_EQ(after.sliced(before.size(), 3), "TAG");
        EXPECT_EQ(quint8(after.back()), 255);  // no genre chosen
        const auto fields = ReadId3v1Fields(Song);
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->Title, "Fresh");
        EXPECT_EQ(fields->Track, 4);
    }
}

// A file size limit stands in for a disk with 64 bytes free: half the block fits.
TEST_F(Id3v1Test, AnAppendThatFailsHalfWayLeavesTheFileAsItWas) {
    const QByteArray before = write(Mp3Builder().frames(2).bytes());
    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // The limit leaves room for exactly 64 more bytes, half of a 128-byte block.
    const struct rlimit tight = {rlim_t(before.size() + 64), limit.rlim_max};
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it turns
    // the overflow into a failed write.
    const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const Id3v1Write result = writeTitle("Never whole");
    // Restored right after the single write, so only that write runs under the limit.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(result, Id3v1Write::CannotWrite);
    // The half-written block must not remain: the file has to be back at its original bytes.
    EXPECT_EQ(onDisk(), before);
}

TEST_F(Id3v1Test, AFileThatCannotBeOpenedIsNotWritten) {
    EXPECT_EQ(WriteId3v1Fields("C:\\No such folder\\song.mp3", "T", "", "", "", "", 1, 0),
              Id3v1Write::CannotWrite);
    // A failed open must not create the file as a side effect.
    EXPECT_FALSE(QFile::exists(machine.host("C:\\No such folder\\song.mp3")));
    EXPECT_EQ(WriteId3v1Fields("Q:\\song.mp3", "T", "", "", "", "", 1, 0), Id3v1Write::CannotWrite);
}

// Someone exchanging the song's folder with a link to a folder outside the drive while blocks
// are written: writes may fail, but the file of the same name out there is never touched.
TEST_F(Id3v1Test, AFolderSwappedForALinkNeverLeadsTheWriteOutTheDrive) {
    // The outside folder holds a file with the same name as Song, so a write that followed the
    // link would change it.
    const QTemporaryDir outside;
    const QByteArray outsideBytes = Mp3Builder().frames(1).bytes();
    QFile file(outside.path() + QStringLiteral("/song.mp3"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(outsideBytes) == outsideBytes.size());
    file.close();
    write(Mp3Builder().frames(1).bytes());
    {
        // The swapping lasts as long as this object; its scope ends before the outside file is
        // read.
        const FolderSwap swap(QFileInfo(machine.host(Song)).path(), outside.path());
        // As many writes as it takes for the swaps to meet them often.
        for (int i = 0; i < 2000 || swap.exchanges() < 2000; ++i) {
            writeTitle(QString::number(i));
        }
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), outsideBytes);
}

TEST_F(Id3v1Test, DoubleByteTextsUnderCodePage932) {
    // With the machine's AnsiCodePage set to 932, block bytes decode as double-byte text.
    machine.set("System", "AnsiCodePage", "932");
    // "Nihongo" in Shift_JIS, two bytes a character.
    const QString nihongo = QString::fromUtf8("日本語");
    write(Mp3Builder()
              .frames(1)
              .id3v1("\x93\xfa\x96\x7b\x8c\xea", "A", "B", "2000", "", 1, 0)
              .bytes());
    EXPECT_EQ(ReadId3v1Fields(Song)->Title, nihongo);

    // 1 + 15 * 2 = 31 bytes: the last character would be cut in two, so it goes whole.
    const QString title = "a" + nihongo.repeated(5);
    ASSERT_EQ(writeTitle(title), Id3v1Write::Written);
    const QByteArray field = onDisk().last(128).sliced(3, 30);
    EXPECT_EQ(field.back(), ' ');
    // The title reads back as the one written minus its last character, and the field's 30th byte
    // is a blank.
    EXPECT_EQ(ReadId3v1Fields(Song)->Title, title.chopped(1));
    // 15 characters fill the 30 bytes exactly.
    ASSERT_EQ(writeTitle(nihongo.repeated(6)), Id3v1Write::Written);
    // 18 characters take 36 bytes; only the first 15 fit, so the title reads back as five copies.
    EXPECT_EQ(ReadId3v1Fields(Song)->Title, nihongo.repeated(5));
}
