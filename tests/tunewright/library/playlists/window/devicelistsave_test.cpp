/*
 * Checks the player's list file written beside a saved playlist. The file holds one 512-byte
 * record per play-list row followed by a closing marker. It goes on the player's drive under the
 * playlist's path cut at its first dot, and is marked read-only and hidden. When the player or its
 * folder is absent it is not written, with a message when the folder is missing.
 */
#include "tests/tunewright/library/playlists/window/playlistsavetest.h"

namespace {

// A list-file record as the player reads it: the device path, then the long name, each
// filled with zeros to its field.
QByteArray record(const QByteArray& devicePath, const QByteArray& longName) {
    // 254 bytes of device path plus 258 of long name make each record 512 bytes.
    return devicePath + QByteArray(254 - devicePath.size(), '\0') + longName +
           QByteArray(258 - longName.size(), '\0');
}

}  // namespace

TEST_F(PlaylistSaveTest, ThePlayersListFileHoldsARecordPerRowAndIsReadOnlyAndHidden) {
    song(u"C:\\Music\\Long Name.mp3"_s, "Long");
    song(u"C:\\a.mp3"_s, "A");
    addRow(u"C:\\Music\\Long Name.mp3"_s);
    addRow(u"C:\\a.mp3"_s);
    addRow(u"C:\\Music\\gone.mp3"_s);
    save(u"C:\\Lists\\rock.m3u"_s);

    const QByteArray list = bytes(u"E:\\Lists\\rock.krv"_s);
    // Three rows of 512 bytes plus the nine bytes of #KORVELIN give 3 × 512 + 9 = 1545.
    ASSERT_EQ(list.size(), 1545);
    // Off FAT there are no short names: the long ones fill past the 8.3 widths.
    EXPECT_EQ(list.sliced(0, 512), record("\\MUSIC   \\LONG NAME.MP3", "Long Name.mp3"));
    EXPECT_EQ(list.sliced(512, 512), record("\\A       .MP3", "a.mp3"));
    // A row whose file is missing still gets its record, built from the path alone.
    EXPECT_EQ(list.sliced(1024, 512), record("\\MUSIC   \\GONE    .MP3", "gone.mp3"));
    EXPECT_EQ(list.sliced(1536), "#KORVELIN");
    EXPECT_EQ(files::attributesAt(u"E:\\Lists\\rock.krv"_s), unsigned(files::ReadOnly | files::Hidden));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(PlaylistSaveTest, AnOldListFileOfAnyAttributesIsReplacedWhole) {
    machine.writeFile(u"E:\\Lists\\rock.krv"_s, QByteArray(2000, 'o'));
    ASSERT_TRUE(files::setAttributesAt(u"E:\\Lists\\rock.krv"_s,
                                       files::ReadOnly | files::Hidden | files::System, ~0u));
    addRow(u"C:\\a.mp3"_s);
    save(u"C:\\Lists\\rock.m3u"_s);
    EXPECT_EQ(bytes(u"E:\\Lists\\rock.krv"_s), record("\\A       .MP3", "a.mp3") + "#KORVELIN");
    // The system attribute of the old file is not carried over to the new one.
    EXPECT_EQ(files::attributesAt(u"E:\\Lists\\rock.krv"_s), unsigned(files::ReadOnly | files::Hidden));
    // Only the list file itself remains in the folder afterwards.
    EXPECT_EQ(QDir(player + u"/Lists"_s).entryList(QDir::Files | QDir::Hidden),
              QStringList({u"rock.krv"_s}));
}

TEST_F(PlaylistSaveTest, TheListFileIsNamedAfterTheFirstDotOfThePlaylistsName) {
    QDir().mkpath(machine.host(u"C:\\My.Lists"_s));
    save(u"C:\\My.Lists\\rock.m3u"_s);
    save(u"C:\\rock.m3u"_s);
    save(u"C:\\Lists\\rock"_s);
    // The whole playlist path is cut at its first dot, so a dotted folder decides the name:
    // C:\My.Lists\rock.m3u gives E:\My.krv. A name with no dot keeps its full path.
    EXPECT_EQ(bytes(u"E:\\My.krv"_s), "#KORVELIN");
    EXPECT_EQ(bytes(u"E:\\rock.krv"_s), "#KORVELIN");
    EXPECT_EQ(bytes(u"E:\\Lists\\rock.krv"_s), "#KORVELIN");
}

TEST_F(PlaylistSaveTest, WithoutAPlayerOnlyThePlaylistIsWritten) {
    addRow(u"C:\\a.mp3"_s);
    for (const QString& drive : {DeviceNotFound, QString()}) {
        DeviceDrive = drive;
        // The first pass writes the playlist. The second finds it there and is asked whether to
        // replace it, which is answered Yes.
        prompts.answer(Button::Yes);
        save(u"C:\\Lists\\rock.m3u"_s);
        EXPECT_EQ(bytes(u"C:\\Lists\\rock.m3u"_s), "C:\\a.mp3\r\n");
        EXPECT_TRUE(QDir(player + u"/Lists"_s).isEmpty());
    }
}

TEST_F(PlaylistSaveTest, AFolderMissingOnThePlayerIsToldAndThePlaylistStays) {
    ASSERT_TRUE(QDir(player + u"/Lists"_s).removeRecursively());
    addRow(u"C:\\a.mp3"_s);
    save(u"C:\\Lists\\rock.m3u"_s);
    EXPECT_EQ(bytes(u"C:\\Lists\\rock.m3u"_s), "C:\\a.mp3\r\n");
    EXPECT_EQ(prompts.texts(),
              QStringList({u"E:\\Lists\\rock.krv\nThe player's list file cannot be written."_s}));
    // The missing folder is not made again, and the player's root stays empty.
    EXPECT_TRUE(QDir(player).isEmpty());
}
