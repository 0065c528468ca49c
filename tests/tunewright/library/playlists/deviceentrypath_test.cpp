#include "tunewright/library/playlists/deviceentrypath.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DeviceEntryPathTest, EachComponentIsFilledToItsWidthInBytes) {
    struct Case {
        int codePage;
        QString shortPath;
        QByteArray devicePath;  // in the code page
    };
    const Case cases[] = {
        {1252, u"C:\\MUSIC\\SONG~1.MP3"_s, "\\MUSIC   \\SONG~1  .MP3"},
        {1252, u"E:\\A.B"_s, "\\A       .B  "},
        // Already 9 bytes with its backslash: no blank after it.
        {1252, u"C:\\MUSIC\\LONGNA~1.MP3"_s, "\\MUSIC   \\LONGNA~1.MP3"},
        // Longer than the short form allows (no short names): never cut.
        {1252, u"C:\\Long Folder\\LONGNAME1.MPEG"_s, "\\LONG FOLDER\\LONGNAME1.MPEG"},
        {1252, u"c:\\music\\a.mp3"_s, "\\MUSIC   \\A       .MP3"},
        // Only the first dot splits; the rest stays with the extension.
        {1252, u"C:\\A.B.C"_s, "\\A       .B.C"},
        {1252, u"C:\\"_s, "\\        "},
        {1252, u"A.MP3"_s, ""},
        // One capital per character, and only one the code page holds; else the character stays.
        {1252, u"C:\\Music\\µ.mp3"_s, "\\MUSIC   \\\xb5       .MP3"},
        {1252, u"C:\\Straße\\a.mp3"_s, "\\STRA\xdf" "E  \\A       .MP3"},
        {1252, u"C:\\ÿé.mp3"_s, "\\\x9f\xc9      .MP3"},
        {1253, u"C:\\µ.mp3"_s, "\\\xcc       .MP3"},
        // A double-byte character counts two bytes toward the width.
        {932, u"E:\\日本\\歌.MP3"_s, "\\\x93\xfa\x96\x7b    \\\x89\xcc      .MP3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortPath.toStdString());
        const platform::AnsiCodec codec(c.codePage);
        EXPECT_EQ(codec.encode(MakeDeviceEntryPath(c.shortPath, codec)), c.devicePath);
    }
    EXPECT_EQ(MakeDeviceEntryPath(u"C:\\MUSIC\\SONG~1.MP3"_s, platform::AnsiCodec(1252)).size(), 22);
    EXPECT_EQ(MakeDeviceEntryPath(u"E:\\A.B"_s, platform::AnsiCodec(1252)).size(), 13);
}
