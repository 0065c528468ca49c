/*
 * AnsiCodec converts between QString and the bytes of a Windows code page chosen by number.
 * Unknown numbers fall back to 1252, and the system codec comes from the machine's [System]
 * AnsiCodePage. encode turns each missing character into one '?', encodeExactly refuses instead,
 * and encodeFitting cuts at a byte limit without splitting a multi-byte character.
 */
#include "platform/machine/ansicodec.h"

#include <gtest/gtest.h>

#include "tests/support/machinefixture.h"

using platform::AnsiCodec;
using namespace Qt::StringLiterals;

TEST(AnsiCodecTest, TextRoundTripsThroughEachCodePage) {
    const std::tuple<int, QString, QByteArray> cases[] = {
        {1252, u"Café €5"_s, "Caf\xe9 \x80\x35"},
        {932, u"日本語の歌 A\\B"_s, "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x89\xcc A\\B"},
        {936, u"中文歌曲"_s, "\xd6\xd0\xce\xc4\xb8\xe8\xc7\xfa"},
        {950, u"中文"_s, "\xa4\xa4\xa4\xe5"},
        {1251, u"Привет"_s, "\xcf\xf0\xe8\xe2\xe5\xf2"},
    };
    // Each case must survive encode and then decode unchanged.
    for (const auto& [codePage, text, bytes] : cases) {
        SCOPED_TRACE(codePage);
        const AnsiCodec codec(codePage);
        EXPECT_EQ(codec.codePage(), codePage);
        EXPECT_EQ(codec.encode(text), bytes);
        EXPECT_EQ(codec.decode(bytes), text);
    }
}

TEST(AnsiCodecTest, BytesBelow0x80ReadAsThePageReadsThem) {
    // Shift_JIS's converter swaps a few control codes that windows-1252 reads as ASCII.
    EXPECT_EQ(AnsiCodec(932).decode("Song\x1a\x1c\x7f"), u"Song\u001c\u007f\u001a"_s);
    EXPECT_EQ(AnsiCodec(1252).decode("Song\x1a\x1c\x7f"), u"Song\u001a\u001c\u007f"_s);
}

TEST(AnsiCodecTest, CharactersThePageLacksBecomeOneQuestionMarkEach) {
    const std::tuple<int, QString, QByteArray> cases[] = {
        {1252, u"Caf\u00e9 \u0101 \u65e5!"_s, "Caf\xe9 ? ?!"},
        {1252, u"\U0001F3B5.mp3"_s, "?.mp3"},
        {932, u"\ud55c\uae00 \u65e5"_s, "?? \x93\xfa"},
        {950, u"\u00e9"_s, "?"},
    };
    for (const auto& [codePage, text, bytes] : cases) {
        SCOPED_TRACE(codePage);
        EXPECT_EQ(AnsiCodec(codePage).encode(text), bytes);
    }
}

TEST(AnsiCodecTest, AnUnknownCodePageWorksAs1252) {
    const AnsiCodec codec(4242);
    EXPECT_EQ(codec.codePage(), 1252);
    EXPECT_EQ(codec.encode(u"Café"_s), QByteArray("Caf\xe9"));
}

TEST(AnsiCodecTest, TheSystemCodecIsTheMachinesCodePage) {
    MachineFixture machine;
    // A fresh fixture gives 1252; setting the key changes what system() returns on the next call.
    EXPECT_EQ(AnsiCodec::system().codePage(), 1252);
    machine.set(u"System"_s, u"AnsiCodePage"_s, u"932"_s);
    EXPECT_EQ(AnsiCodec::system().encode(u"日本"_s), QByteArray("\x93\xfa\x96\x7b"));
}

TEST(AnsiCodecTest, EncodingExactlyRefusesWhatThePageLacks) {
    EXPECT_EQ(AnsiCodec(1252).encodeExactly(u"Café"_s), QByteArray("Caf\xe9"));
    EXPECT_FALSE(AnsiCodec(1252).encodeExactly(u"日本.mp3"_s));
    EXPECT_EQ(AnsiCodec(932).encodeExactly(u"日本"_s), QByteArray("\x93\xfa\x96\x7b"));
    EXPECT_FALSE(AnsiCodec(932).encodeExactly(u"\ud55c"_s));
}

TEST(AnsiCodecTest, FittingCutsAtACharacterBoundary) {
    const AnsiCodec sjis(932);
    EXPECT_EQ(sjis.encodeFitting(u"A日本"_s, 5), QByteArray("A\x93\xfa\x96\x7b"));
    // The second double-byte character would be halved: it goes whole.
    EXPECT_EQ(sjis.encodeFitting(u"A日本"_s, 4), QByteArray("A\x93\xfa"));
    EXPECT_EQ(sjis.encodeFitting(u"AB"_s, 0), QByteArray());
    // The astral character becomes a one-byte '?', so a limit of 2 holds '?' and 'a'.
    EXPECT_EQ(AnsiCodec(1252).encodeFitting(u"\U0001F3B5ab"_s, 2), QByteArray("?a"));
}
