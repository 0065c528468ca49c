/*
 * Builds the ID3v2 save cases: each starts from one base MP3 and adds an ID3v2 tag frame by frame,
 * the way another tagger could have written it. The expected result is either the frames the saved
 * tag must hold, each rendered through Id3v2Reader::describe so it compares as text, or a refusal
 * text with no frames. Every case expects the same afterTag bytes, those of the bare base. In
 * every written case the new title comes first and a genre frame comes last.
 */
#include "tests/support/tagfilecases.h"

#include "tests/support/framebodies.h"
#include "tests/support/id3v2reader.h"
#include "tests/support/mp3builder.h"

namespace {

using B = FrameBodies;

// A fresh builder per call, so each case adds its frames to its own builder over the same audio
// and ID3v1 block; its bytes without any ID3v2 frame are the afterTag of every case.
Mp3Builder base() {
    return Mp3Builder().frames(4).id3v1("v1 title", "v1 artist", "v1 album", "1999", "v1", 3, 17);
}

// Renders one frame as the reader prints it, so expected and saved tags are compared in the same
// text form.
QString shown(const QByteArray& id, const QByteArray& body) {
    return Id3v2Reader::describe(id, body);
}

// A case the save must carry out: the frames in the order the saved tag must hold them, and no
// refusal.
TagFileCase written(const char* name, const Mp3Builder& song, const QStringList& frames) {
    return {name, song.bytes(), base().bytes(), frames, {}};
}

// A case the save must turn down: no frames expected, only the refusal text, which may be just the
// ID of the frame it cannot carry over.
TagFileCase declined(const char* name, const Mp3Builder& song, const QString& refusal) {
    return {name, song.bytes(), base().bytes(), {}, refusal};
}

}  // namespace

// newTitle is the title set before saving, so each written case expects a TIT2 frame holding it in
// place of whatever title the file had.
QList<TagFileCase> TagFileCases(const QString& newTitle) {
    // Two pictures of different formats, so the ID3v2.2 case can show its format name turned into
    // a MIME type.
    const QByteArray png = B::image("PNG", 0xff0000);
    const QByteArray jpeg = B::image("JPEG", 0x0000ff);
    // Picture bytes that cannot be decoded; the save is still expected to copy them into its APIC
    // frame unchanged.
    const QByteArray damaged = QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10) + "cut short";
    const QString title = shown("TIT2", B::text(newTitle));
    // Files that had a genre, whether (17)Rock, the bare 17 of the ID3v2.4 case or the word Rock,
    // expect rock; files with no genre frame expect unknown, which the save adds.
    const QString rock = shown("TCON", B::text(QStringLiteral("(17)Rock")));
    const QString unknown = shown("TCON", B::text(QStringLiteral("Unknown")));
    // Repeated frames come back in their first order: PRIV and POPM with different owners, COMM
    // and USLT in two languages, even two TPE1 frames.
    const QByteArray mediaClassPrimary =
        B::owned("WM/MediaClassPrimaryID",
                 QByteArray::fromHex("bc7d60d123e3e24b86a1048a42a0e8ed"));  // a music file
    const QByteArray mediaClassSecondary =
        B::owned("WM/MediaClassSecondaryID", QByteArray(16, '\0'));
    const QByteArray peakValue = B::owned("PeakValue", QByteArray::fromHex("c27f0000"));
    const QByteArray averageLevel = B::owned("AverageLevel", QByteArray::fromHex("dc150000"));
    // Long enough for sizes past 127 bytes, which the two readings of a size tell apart.
    const QString norm = QStringLiteral(
        " 0000044E 00000000 00001B6F 00000000 00009A17 00000000 00007F9C 00000000 00007FFF "
        "00000000 000000D2 00000AA1 0001E9E3 00000000");
    // The ID3v2.2 case expects its three-letter frames under four-letter names and its picture
    // format PNG as image/png. The ID3v2.4 case expects UTF-8 and big-endian UTF-16 text rewritten
    // as the reader's Utf16, and TDRC 2001-05-06T12:30 split into TYER 2001, TDAT 0605 (day before
    // month) and TIME 1230; a TDRC of only 2004 gives TYER alone. Junk in the padding,
    // unsynchronisation, an extended header and a footer leave no trace in the expected frames,
    // while a compressed frame or a TSOP frame makes the save decline and name the frame.
    return {
        // The library stops at a comment that holds only its encoding and language.
        declined("one frame the library reads part way",
                 base()
                     .id3v2Frame("TIT2", B::text(QStringLiteral("Old")))
                     .id3v2Frame("COMM", QByteArray("\0eng", 4))
                     .id3v2Frame("TPE1", B::text(QStringLiteral("Artist")))
                     .id3v2Frame("TALB", B::text(QStringLiteral("Album"))),
                 QStringLiteral("could not be read whole")),
        written("comments and lyrics in two languages, the tag unsynchronised",
                base()
                    .id3v2Flags(0xc0)
                    .id3v2Frame("TIT2", B::text(QStringLiteral("Old")))
                    .id3v2Frame("COMM", B::described("eng", {}, QStringLiteral("English")))
                    .id3v2Frame("COMM", B::described("deu", {}, QStringLiteral("Deutsch")))
                    .id3v2Frame("USLT",
                                B::described("eng", {}, QStringLiteral("Lyrics \u00ff"), B::Utf16))
                    .id3v2Frame("USLT", B::described("deu", {}, QStringLiteral("Liedtext")))
                    .id3v2Frame("TCON", B::text(QStringLiteral("(17)Rock"))),
                {title, shown("COMM", B::described("eng", {}, QStringLiteral("English"))),
                 shown("COMM", B::described("deu", {}, QStringLiteral("Deutsch"))),
                 shown("USLT", B::described("eng", {}, QStringLiteral("Lyrics \u00ff"), B::Utf16)),
                 shown("USLT", B::described("deu", {}, QStringLiteral("Liedtext"))), rock}),
        written("a picture no one can decode",
                base()
                    .id3v2Frame("TIT2", B::text(QStringLiteral("Old")))
                    .id3v2Frame("APIC", B::picture("image/jpeg", 3, {}, damaged)),
                {title, shown("APIC", B::picture("image/jpeg", 3, {}, damaged)), unknown}),
        written("ID3v2.2 with a picture",
                base()
                    .id3v2Version(2)
                    .id3v2Frame("TT2", B::text(QStringLiteral("Old")))
                    .id3v2Frame("TP1", B::text(QStringLiteral("Artist")))
                    .id3v2Frame("PIC", B::picture22("PNG", 3, QStringLiteral("cover"), png))
                    .id3v2Frame("COM", B::described("eng", {}, QStringLiteral("c"))),
                {title, shown("TPE1", B::text(QStringLiteral("Artist"))),
                 shown("APIC", B::picture("image/png", 3, QStringLiteral("cover"), png)),
                 shown("COMM", B::described("eng", {}, QStringLiteral("c"))), unknown}),
        written("stray bytes in the padding",
                base()
                    .id3v2Frame("TIT2", B::text(QStringLiteral("Old")))
                    .id3v2Frame("TPE1", B::text(QStringLiteral("Artist")))
                    .id3v2Padding(QByteArray("\xff\xfe junk \x01\x02", 11) + QByteArray(20, '\0')),
                {title, shown("TPE1", B::text(QStringLiteral("Artist"))), unknown}),
        declined("a compressed frame",
                 base()
                     .id3v2Frame("TIT2", B::text(QStringLiteral("Old")))
                     .id3v2Frame("TPE1", qCompress(B::text(QStringLiteral("Artist"))), 0x0080),
                 QStringLiteral("TPE1")),
        written(
            "ID3v2.4 in UTF-8 with a picture, extended header and footer",
            base()
                .id3v2Version(4)
                .id3v2Flags(0x50)
                .id3v2Frame("TIT2", B::text(QStringLiteral("\u53e4\u3044"), B::Utf8))
                .id3v2Frame("TPE1", B::text(QStringLiteral("\u30a2\u30fc\u30c8"), B::Utf8), 0x0001)
                .id3v2Frame("TALB", B::text(QStringLiteral("\u30a2\u30eb"), B::Utf16BE))
                .id3v2Frame("TDRC", B::text(QStringLiteral("2001-05-06T12:30")))
                .id3v2Frame("COMM", B::described("jpn", {}, QStringLiteral("\u8a00"), B::Utf8))
                .id3v2Frame("APIC", B::picture("image/jpeg", 3, QStringLiteral("cover"), jpeg),
                            0x0003)
                .id3v2Frame("TCON", B::text(QStringLiteral("17"))),
            {title, shown("TPE1", B::text(QStringLiteral("\u30a2\u30fc\u30c8"), B::Utf16)),
             shown("TALB", B::text(QStringLiteral("\u30a2\u30eb"), B::Utf16)),
             shown("TYER", B::text(QStringLiteral("2001"))),
             shown("TDAT", B::text(QStringLiteral("0605"))),
             shown("TIME", B::text(QStringLiteral("1230"))),
             shown("COMM", B::described("jpn", {}, QStringLiteral("\u8a00"), B::Utf16)),
             shown("APIC", B::picture("image/jpeg", 3, QStringLiteral("cover"), jpeg)), rock}),
        written("a media player's rip: private frames and ratings, each by its owner",
                base()
                    .id3v2Frame("TIT2", B::text(QStringLiteral("Old")))
                    .id3v2Frame("PRIV", mediaClassPrimary)
                    .id3v2Frame("PRIV", mediaClassSecondary)
                    .id3v2Frame("PRIV", peakValue)
                    .id3v2Frame("PRIV", averageLevel)
                    .id3v2Frame("POPM", B::rating("player@example.org", 196, 0))
                    .id3v2Frame("POPM", B::rating("someone@example.org", 255, 12))
                    .id3v2Frame("TCON", B::text(QStringLiteral("Rock"))),
                {title, shown("PRIV", mediaClassPrimary), shown("PRIV", mediaClassSecondary),
                 shown("PRIV", peakValue), shown("PRIV", averageLevel),
                 shown("POPM", B::rating("player@example.org", 196, 0)),
                 shown("POPM", B::rating("someone@example.org", 255, 12)), rock}),
        written("an older tagger's two artist frames",
                base()
                    .id3v2Frame("TIT2", B::text(QStringLiteral("Old")))
                    .id3v2Frame("TPE1", B::text(QStringLiteral("Ann")))
                    .id3v2Frame("TPE1", B::text(QStringLiteral("Bo"))),
                {title, shown("TPE1", B::text(QStringLiteral("Ann"))),
                 shown("TPE1", B::text(QStringLiteral("Bo"))), unknown}),
        written("ID3v2.4 with plain frame sizes and an extended-header flag but no such header",
                base()
                    .id3v2Version(4)
                    .id3v2PlainSizes()
                    .id3v2BareFlags(0x40)
                    .id3v2Frame("TIT2", B::text(QStringLiteral("Old")))
                    .id3v2Frame("TPE1", B::text(QStringLiteral("The Artist")))
                    .id3v2Frame("TALB", B::text(QStringLiteral("Album")))
                    .id3v2Frame("TRCK", B::text(QStringLiteral("3/12")))
                    .id3v2Frame("TDRC", B::text(QStringLiteral("2004")))
                    .id3v2Frame("COMM", B::described("eng", QStringLiteral("norm"), norm))
                    .id3v2Frame("APIC", B::picture("image/jpeg", 3, {}, jpeg))
                    .id3v2Frame("TCON", B::text(QStringLiteral("Rock"))),
                {title, shown("TPE1", B::text(QStringLiteral("The Artist"))),
                 shown("TALB", B::text(QStringLiteral("Album"))),
                 shown("TRCK", B::text(QStringLiteral("3/12"))),
                 shown("TYER", B::text(QStringLiteral("2004"))),
                 shown("COMM", B::described("eng", QStringLiteral("norm"), norm)),
                 shown("APIC", B::picture("image/jpeg", 3, {}, jpeg)), rock}),
        declined("ID3v2.4 with a frame ID3v2.3 lacks",
                 base()
                     .id3v2Version(4)
                     .id3v2Frame("TIT2", B::text(QStringLiteral("Old")))
                     .id3v2Frame("TSOP", B::text(QStringLiteral("Artist, The"))),
                 QStringLiteral("TSOP")),
    };
}
