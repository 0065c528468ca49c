/*
 * Checks saving the play list as a playlist through the main window. Rows are written in the order
 * shown, as CRLF-ended paths in the system code page. An existing file is replaced only on a Yes
 * and not when it is read-only, and the replacement keeps its attributes. The player's list file
 * is written only once the playlist is. Paths the code page cannot hold are left out and named,
 * and a failed write names the file.
 */
#include "tests/tunewright/library/playlists/window/playlistsavetest.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/library/songs/songs.h"

using Dialog = ScriptedPrompts::Dialog;

namespace {

// Each used record of the song list as its full path and title.
QStringList songList() {
    QStringList songs;
    // Records are numbered from 1 up to usedCount.
    for (int n = 1; n <= Songs.usedCount(); ++n) {
        songs.append(Songs.record(n).fullPath() + u'|' + Songs.record(n).Title);
    }
    return songs;
}

}  // namespace

TEST_F(PlaylistSaveTest, TwelveRowsGiveTwelveLinesInTheOrderShown) {
    // Rows are added from song12 down to song01, so only the sort can put song01 first.
    for (int n = 12; n >= 1; --n) {
        addRow(u"C:\\Music\\song%1.mp3"_s.arg(n, 2, 10, QChar(u'0')));
    }
    // Sorted: the rows as shown, not as added.
    window.SortListViewCol(window.ListView2, 0, 1);
    prompts.answerSaveFile(u"C:\\Lists\\rock.m3u"_s);
    toolbarEntry("Save")->trigger();

    ASSERT_EQ(prompts.dialogs().size(), 1);
    EXPECT_EQ(prompts.dialogs().at(0).kind, Dialog::Kind::SaveFile);
    EXPECT_EQ(prompts.dialogs().at(0).filter, "MP3 Files(*.m3u)|*.m3u");
    QByteArray expected;
    for (int row = 0; row < 12; ++row) {
        // The expected bytes follow the rows' keys in their shown order.
        expected += PathFromRowKey(window.ListView2->rows().key(row)).toLatin1() + "\r\n";
    }
    EXPECT_TRUE(expected.startsWith("C:\\Music\\song01.mp3\r\nC:\\Music\\song02.mp3\r\n"));
    EXPECT_EQ(bytes(u"C:\\Lists\\rock.m3u"_s), expected);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(PlaylistSaveTest, AnEmptyPlayListGivesAnEmptyFile) {
    prompts.answerSaveFile(u"C:\\Lists\\rock.m3u"_s);
    toolbarEntry("Save List")->trigger();
    EXPECT_TRUE(QFile::exists(machine.host(u"C:\\Lists\\rock.m3u"_s)));
    // An empty play list still creates the file, with no bytes in it.
    EXPECT_EQ(bytes(u"C:\\Lists\\rock.m3u"_s), QByteArray());
}

TEST_F(PlaylistSaveTest, ASavedPlaylistReadsBackWithTheSameSongsRelativeLinesIncluded) {
    song(u"C:\\Music\\a.mp3"_s, "Ay");
    // The relative lines, a line starting with # after the header, and a missing song all come
    // back unchanged. The header and the LF endings do not.
    const QByteArray lines = "C:\\Music\\a.mp3\r\n2019\\a.mp3\r\na.mp3\r\n#x.mp3\r\nC:\\Gone\\b.mp3\r\n";
    machine.writeFile(u"C:\\Lists\\mix.m3u"_s, "#EXTM3U\n" + lines);
    open(u"C:\\Lists\\mix.m3u"_s);
    const QStringList before = songList();
    const QStringList rowsBefore = playList();
    save(u"C:\\Lists\\again.m3u"_s);
    EXPECT_EQ(bytes(u"C:\\Lists\\again.m3u"_s), lines);

    open(u"C:\\Lists\\again.m3u"_s);
    // Reading the saved copy gives the same records and rows as the first open.
    EXPECT_EQ(songList(), before);
    EXPECT_EQ(playList(), rowsBefore);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(PlaylistSaveTest, AFailureNamesTheFileAndLeavesThePlayerAlone) {
    const QString gone = machine.mapDrive('D');
    addRow(u"C:\\Music\\a.mp3"_s);
    // Removing the folder mapped to D: makes the write to D:\rock.m3u fail.
    ASSERT_TRUE(QDir(gone).removeRecursively());
    save(u"D:\\rock.m3u"_s);
    EXPECT_EQ(prompts.texts(), QStringList({u"D:\\rock.m3u\nThe playlist cannot be written."_s}));
    EXPECT_TRUE(QDir(player).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFile::exists(player + u"/rock.krv"_s));
}

TEST_F(PlaylistSaveTest, AReadOnlyPlaylistIsNotReplaced) {
    oldPlaylist("C:\\Music\\kept.mp3\r\n", files::ReadOnly);
    prompts.answer(Button::Yes);
    save(u"C:\\Lists\\rock.m3u"_s);
    // The first text is the replace question, answered Yes. The second reports the read-only file.
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts().at(1),
              u"C:\\Lists\\rock.m3u\nThe playlist is read-only and was not replaced."_s);
    EXPECT_EQ(bytes(u"C:\\Lists\\rock.m3u"_s), "C:\\Music\\kept.mp3\r\n");
    EXPECT_FALSE(playerListWritten());
}

TEST_F(PlaylistSaveTest, AnExistingPlaylistIsReplacedOnlyWhenTheUserSaysSo) {
    oldPlaylist("old\r\n", files::Hidden);
    prompts.answer(Button::No);
    save(u"C:\\Lists\\rock.m3u"_s);
    EXPECT_EQ(prompts.texts(), QStringList({u"C:\\Lists\\rock.m3u already exists.\nDo you want "
                                            u"to replace it?"_s}));
    // The two dialogs are the save dialog and the replace question.
    EXPECT_EQ(prompts.dialogs().size(), 2);
    EXPECT_EQ(bytes(u"C:\\Lists\\rock.m3u"_s), "old\r\n");
    EXPECT_FALSE(playerListWritten());

    prompts.answer(Button::Yes);
    save(u"C:\\Lists\\rock.m3u"_s);
    EXPECT_EQ(bytes(u"C:\\Lists\\rock.m3u"_s), "C:\\Music\\a.mp3\r\n");
    // The new file keeps what the user had marked on the old one.
    EXPECT_EQ(files::attributesAt(u"C:\\Lists\\rock.m3u"_s), unsigned(files::Hidden));
    // The player's list file appears only with the save that was made.
    EXPECT_TRUE(playerListWritten());
}

TEST_F(PlaylistSaveTest, PathsTheCodePageCannotHoldAreLeftOutAndToldAbout) {
    machine.writeFile(u"C:\\日本\\歌.mp3"_s, "x");
    addRow(u"C:\\Music\\a.mp3"_s);
    addRow(u"C:\\日本\\歌.mp3"_s);
    addRow(u"C:\\Music\\Ω.mp3"_s);
    save(u"C:\\Lists\\rock.m3u"_s);
    // Only a.mp3 is written. Ω.mp3 has no file, yet it is left out for its path alone, like the
    // Japanese one.
    EXPECT_EQ(bytes(u"C:\\Lists\\rock.m3u"_s), "C:\\Music\\a.mp3\r\n");
    EXPECT_EQ(prompts.texts(),
              QStringList({u"2 song(s) were left out of C:\\Lists\\rock.m3u: the system's code "
                           u"page cannot hold their paths. The first: C:\\日本\\歌.mp3"_s}));
    // Each row still has its record; those songs' records name no path.
    const QByteArray list = bytes(u"E:\\Lists\\rock.krv"_s);
    // Three records plus the marker: rows 2 and 3 keep their place as records filled with zeros.
    ASSERT_EQ(list.size(), 3 * 512 + 9);
    EXPECT_EQ(list.sliced(512, 512), QByteArray(512, '\0'));
    EXPECT_EQ(list.sliced(1024, 512), QByteArray(512, '\0'));
}

TEST_F(PlaylistSaveTest, UnderCodePage932JapaneseNamesAreWritten) {
    // Setting the system ANSI code page to 932 lets the Japanese path be encoded.
    machine.set(u"System"_s, u"AnsiCodePage"_s, u"932"_s);
    addRow(u"C:\\日本\\歌.mp3"_s);
    save(u"C:\\Lists\\rock.m3u"_s);
    EXPECT_EQ(bytes(u"C:\\Lists\\rock.m3u"_s), "C:\\\x93\xfa\x96\x7b\\\x89\xcc.mp3\r\n");
    EXPECT_TRUE(prompts.asked().isEmpty());
}
