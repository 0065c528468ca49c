/*
 * Checks opening a playlist through the main window. A chosen .m3u file replaces both the song
 * list and the play list, each line becoming a numbered row with tags read from the song file when
 * it exists. Unreadable choices and a cancelled dialog leave both lists as they were. Lines past
 * the song list's capacity are dropped with a message.
 */
#include <QDir>
#include <QTreeWidget>

#include "tests/tunewright/library/playlists/window/playlistwindowtest.h"
#include "tunewright/library/controls/frmpbar.h"
#include "tunewright/library/songs/songs.h"

using namespace Qt::StringLiterals;
using Dialog = ScriptedPrompts::Dialog;

namespace {

class PlaylistOpenTest : public PlaylistWindowTest {
protected:
    void SetUp() override {
        PlaylistWindowTest::SetUp();
        song(u"C:\\Music\\a.mp3"_s, "Ay", 100);
        song(u"C:\\Music\\b.mp3"_s, "Bee", 2000);
    }
    // A song list of two and its rows, as an earlier collection left them.
    void earlierSongs() {
        for (int n = 1; n <= 2; ++n) {
            // Fills record n and row n for n = 1 and 2, so a later open can be seen to have
            // replaced or kept them.
            Songs.record(n) = {u"D:\\Old"_s, u"%1.mp3"_s.arg(n), u"Old"_s, {}, {}, {}, 0, -1};
            window.ListView2->rows().addRow(u"%1D:\\Old\\%1.mp3"_s.arg(n), u"0%1"_s.arg(n));
        }
    }
};

}  // namespace

TEST_F(PlaylistOpenTest, AnExtendedPlaylistWithLinuxLineEndsShowsItsSongsWithTheirTags) {
    machine.writeFile(u"C:\\Lists\\mix.m3u"_s,
                      "#EXTM3U\n#EXTINF:3,Band - Ay\nC:\\Music\\a.mp3\n#EXTINF:52,Band - Bee\n"
                      "C:\\music\\B.MP3\n\nC:\\Music\\gone.mp3\n");
    window.TreeViewMp3List(2);
    const QString treeRoot = window.tvMp3List->topLevelItem(0)->text(0);
    const qint32 songCount = SongCount;
    // Opened from another tab, the play list it fills is the one timed.
    window.SSTab1->setCurrentIndex(frmMain::TabFinder);
    prompts.answerFile(u"C:\\Lists\\mix.m3u"_s);
    toolbarEntry("Playlist")->trigger();

    ASSERT_EQ(prompts.dialogs().size(), 1);
    EXPECT_EQ(prompts.dialogs().at(0).kind, Dialog::Kind::OpenFile);
    EXPECT_EQ(prompts.dialogs().at(0).filter, "Mp3 List File|*.m3u");
    EXPECT_EQ(playList(), QStringList({u"1C:\\Music\\a.mp3 Ay"_s, u"2C:\\music\\B.MP3 Bee"_s,
                                       u"3C:\\Music\\gone.mp3 "_s}));
    const ListRowModel& rows = window.ListView2->rows();
    EXPECT_EQ(rows.text(0), "01");
    EXPECT_EQ(rows.subItem(1, 2), "0 : 52 ");
    // The row times and the total follow the #EXTINF seconds: 3 + 52 = 55.
    EXPECT_EQ(panel4(), "Total: 3 Files/Totol Time: 0 Mins: 55 Sec");
    EXPECT_EQ(Songs.usedCount(), 3);
    EXPECT_EQ(Songs.record(2).Genre, "Jazz");
    // Opening fills the song list but leaves SongCount as it was.
    EXPECT_EQ(SongCount, songCount);
    // The song tree keeps its nodes until it is built again.
    EXPECT_EQ(window.tvMp3List->topLevelItem(0)->text(0), treeRoot);
    EXPECT_EQ(window.SSTab1->currentIndex(), frmMain::TabFinder);
    EXPECT_FALSE(window.progressWindow().isVisible());
    EXPECT_EQ(window.progressWindow().Pbar->value(), 100);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(PlaylistOpenTest, AChoiceThatCannotBeReadChangesNothing) {
    earlierSongs();
    // A folder named like a playlist is the second kind of choice that cannot be read.
    QDir().mkpath(machine.host(u"C:\\Lists"_s) + u"/folder.m3u"_s);
    for (const QString& choice : {u"C:\\Lists\\none.m3u"_s, u"C:\\Lists\\folder.m3u"_s}) {
        SCOPED_TRACE(choice.toStdString());
        prompts.answerFile(choice);
        run("mnuPlist");
        EXPECT_EQ(prompts.texts().last(), choice + u"\nThe playlist cannot be read."_s);
        EXPECT_EQ(Songs.usedCount(), 2);
        EXPECT_EQ(Songs.record(2).Removed, -1);
        EXPECT_EQ(playList(), QStringList({u"1D:\\Old\\1.mp3 "_s, u"2D:\\Old\\2.mp3 "_s}));
    }
}

TEST_F(PlaylistOpenTest, CancellingTheDialogChangesNothing) {
    earlierSongs();
    // No file answer is scripted, so the open dialog is cancelled.
    run("mnuPlist");
    EXPECT_EQ(prompts.dialogs().size(), 1);
    EXPECT_EQ(Songs.usedCount(), 2);
    EXPECT_EQ(window.ListView2->rows().count(), 2);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(PlaylistOpenTest, AnEmptyOrHeaderOnlyPlaylistEmptiesBothLists) {
    earlierSongs();
    // The file holds only a header line and its CRLF, with no song lines at all.
    machine.writeFile(u"C:\\Lists\\header.m3u"_s, "#EXTM3U\r\n");
    prompts.answerFile(u"C:\\Lists\\header.m3u"_s);
    run("mnuPlist");
    EXPECT_EQ(Songs.usedCount(), 0);
    EXPECT_TRUE(playList().isEmpty());
    EXPECT_EQ(panel4(), "Total: 0 Files/Totol Time: 0 Mins: 0 Sec");
    EXPECT_EQ(window.progressWindow().Pbar->value(), 100);
}

TEST_F(PlaylistOpenTest, SongLinesBeyondTheSongListAreToldAbout) {
    QByteArray text;
    for (int n = 1; n <= 3002; ++n) {
        text += "C:\\Many\\" + QByteArray::number(n) + ".mp3\r\n";
    }
    machine.writeFile(u"C:\\Lists\\many.m3u"_s, text);
    prompts.answerFile(u"C:\\Lists\\many.m3u"_s);
    run("mnuPlist");
    // There are 3002 lines against a song list of 3000, so the last two are dropped and counted in
    // the message.
    EXPECT_EQ(window.ListView2->rows().count(), 3000);
    EXPECT_EQ(window.ListView2->rows().key(2999), "3000C:\\Many\\3000.mp3");
    // With 3000 rows the last number shows as 03000.
    EXPECT_EQ(window.ListView2->rows().text(2999), "03000");
    EXPECT_EQ(
        prompts.texts(),
        QStringList({"The song list holds 3000 songs at the most: 2 song(s) were not added."}));
}
