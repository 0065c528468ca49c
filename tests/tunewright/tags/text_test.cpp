/*
 * Checks how clsID3MP3 handles ID3v2 text frames. UTF-16 titles in either byte order must survive
 * a save. Text outside the code page is written as UTF-16 and the rest as single-byte ANSI. The
 * machine's code page decides what ANSI bytes mean. Long lyrics must stay whole. Each test writes
 * a song, loads it with setFilename, saves with Update and reads the frame bodies back from disk.
 */
#include "tests/tunewright/tags/tagfiletest.h"
#include "tunewright/tags/clsid3mp3.h"

namespace {

const QString kJapanese = QStringLiteral(u"\u6d77\u306e\u6b4c");  // not in code page 1252

// Puts each UTF-16 unit low byte first, with no byte-order mark; for example U+0041 gives the
// bytes 41 00.
QByteArray utf16Le(const QString& text) {
    QByteArray out;
    for (QChar c : text) {
        out += char(c.unicode() & 0xff);
        out += char(c.unicode() >> 8);
    }
    return out;
}

// One text frame body in UTF-16: the encoding byte, one byte-order mark, the units in its order.
void expectUtf16(const QByteArray& body, const QString& text) {
    ASSERT_GE(body.size(), 3);
    EXPECT_EQ(body.at(0), '\x01');
    const QByteArray units = utf16Le(text);
    // A body marked FF FE holds little-endian units and one marked FE FF big-endian ones; either
    // mark passes.
    const bool little = body.mid(1, 2) == "\xff\xfe";
    EXPECT_TRUE(little || body.mid(1, 2) == "\xfe\xff");
    QByteArray expected = little ? units : QByteArray();
    if (!little) {
        // For big-endian, the expected units are the little-endian ones with each byte pair
        // swapped.
        for (qsizetype i = 0; i < units.size(); i += 2) {
            expected += units.at(i + 1);
            expected += units.at(i);
        }
    }
    EXPECT_EQ(body.sliced(3).left(expected.size()), expected);
    // Only NUL bytes may follow the text, so a terminator or padding passes, but any other
    // trailing byte fails.
    EXPECT_TRUE(body.sliced(3 + expected.size()).count('\0') == body.size() - 3 - expected.size());
}

}  // namespace

using TextTest = TagFileTest;

TEST_F(TextTest, AUtf16TitleIsReadAndKeptThroughTheSave) {
    // Runs once per byte order. The body is the encoding byte 1, then the mark, then each unit in
    // that mark's order.
    for (const QByteArray& mark : {QByteArray("\xff\xfe"), QByteArray("\xfe\xff")}) {
        QByteArray body = "\x01" + mark;
        for (QChar c : kJapanese) {
            const char low = char(c.unicode() & 0xff);
            const char high = char(c.unicode() >> 8);
            body.append(mark == "\xff\xfe" ? low : high).append(mark == "\xff\xfe" ? high : low);
        }
        const QString path = write(song().id3v2Frame("TIT2", body));
        clsID3MP3 tag;
        tag.setFilename(path);
        // The title must decode on load and again after Update, and the saved file must hold
        // exactly one TIT2 frame.
        EXPECT_EQ(tag.Title(), kJapanese);
        ASSERT_TRUE(tag.Update());
        const QList<QByteArray> titles = onDisk(path).bodies("TIT2");
        ASSERT_EQ(titles.size(), 1);
        expectUtf16(titles.first(), kJapanese);
        EXPECT_EQ(tag.Title(), kJapanese);
    }
}

TEST_F(TextTest, TextTheCodePageCannotHoldIsWrittenAsUtf16AndTheRestAsAnsiBytes) {
    const QString path = write(song().id3v2Frame("TIT2", Mp3Builder::textFrameBody("old")));
    clsID3MP3 tag;
    tag.setFilename(path);
    tag.setTitle(kJapanese);
    tag.setArtist(QStringLiteral(u"Caf\u00e9 \u20ac"));
    tag.setComments(kJapanese + QStringLiteral(" 1"));
    ASSERT_TRUE(tag.Update());
    const Id3v2Reader file = onDisk(path);
    expectUtf16(file.bodies("TIT2").first(), kJapanese);
    // The artist fits the default code page, so it is expected as encoding byte 0 and then one
    // byte per character, with no terminator.
    EXPECT_EQ(file.bodies("TPE1").first(), QByteArray("\0Caf\xe9 \x80", 7));
    const QByteArray comment = file.bodies("COMM").first();
    // The comment holds text outside the code page, so it must carry encoding byte 1.
    EXPECT_EQ(comment.at(0), '\x01');
    EXPECT_EQ(Id3v2Reader::described(comment, true).text, kJapanese + QStringLiteral(" 1"));
    EXPECT_EQ(tag.Comments(), kJapanese + QStringLiteral(" 1"));
}

TEST_F(TextTest, TheMachineCodePageDecidesWhatAnsiTextMeans) {
    // With the machine's ANSI code page set to 932, encoding byte 0 is read and written through
    // that code page.
    machine_.set(QStringLiteral("System"), QStringLiteral("AnsiCodePage"), QStringLiteral("932"));
    const QByteArray shiftJis("\x82\xa0", 2);  // HIRAGANA A in code page 932
    const QString path = write(song().id3v2Frame("TALB", '\0' + shiftJis));
    clsID3MP3 tag;
    tag.setFilename(path);
    EXPECT_EQ(tag.Album(), QStringLiteral(u"\u3042"));
    tag.setAlbum(QStringLiteral(u"\u3042\u3042"));
    ASSERT_TRUE(tag.Update());
    // Two copies of the character must come back as the same two-byte sequence twice, after the
    // encoding byte.
    EXPECT_EQ(onDisk(path).bodies("TALB").first(), '\0' + shiftJis + shiftJis);
}

TEST_F(TextTest, LongLyricsAreReadAndWrittenWhole) {
    QString lyrics;
    // 400 lines of 19 to 21 characters give about 8000 characters, which the assertion below
    // guards.
    for (int line = 0; line < 400; ++line) {
        lyrics += QStringLiteral("line %1 of the song\n").arg(line);
    }
    ASSERT_GT(lyrics.size(), 6000);
    // The USLT body is encoding byte 0, the language "eng", an empty description ended by NUL, and
    // then the Latin-1 lyrics.
    const QByteArray uslt = QByteArray("\0eng\0", 5) + lyrics.toLatin1();
    const QString path = write(song().id3v2Frame("USLT", uslt));
    clsID3MP3 tag;
    tag.setFilename(path);
    EXPECT_EQ(tag.LyricsUnsynced(), lyrics);
    ASSERT_TRUE(tag.Update());
    // An unchanged load and save must give back the body byte for byte.
    EXPECT_EQ(onDisk(path).bodies("USLT").first(), uslt);

    // The doubled lyrics are a larger write; only the text is compared, not the whole body.
    tag.setLyricsUnsynced(lyrics + lyrics);
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(Id3v2Reader::described(onDisk(path).bodies("USLT").first(), true).text,
              lyrics + lyrics);
}
