/*
 * Tests what loading a song puts into the editor: both tag columns, the genre, the picture, the
 * status panels and the information window. Songs are loaded by folder row clicks, play list
 * clicks, the keyboard and the Open entry. taggedSong builds a file that has every box's ID3v2
 * frame and a version one tag with different values, so each column's source is visible. boxesOf
 * captures the whole editor at once for comparison, and several tests then run Update to confirm
 * that the song loaded last is the one written.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTest>

#include "tests/tunewright/tageditor/window/editorwindowtest.h"

namespace {

using Dialog = ScriptedPrompts::Dialog;

// Encoding byte 0, language eng and an empty description closed by a zero byte, then the text.
QByteArray commBody(const QByteArray& text) {
    return QByteArray("\0eng\0", 5) + text;
}

// A small red PNG encoded in memory, so the picture box can be compared with exactly the bytes
// stored in the APIC frame.
QByteArray pngBytes() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Thirteen header bytes before the image: encoding 0, the MIME type image/png with its terminating
// zero, picture type byte 3 and an empty description with its zero.
QByteArray apicBody(const QByteArray& picture) {
    return QByteArray("\0image/png\0\x03\0", 13) + picture;
}

// A song with both tags, every box's frame in its ID3v2 tag.
Mp3Builder taggedSong() {
    return Mp3Builder()
        .frames(4)
        .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Tag Two Title"))
        .id3v2Frame("TPE1", Mp3Builder::textFrameBody("Tag Two Artist"))
        .id3v2Frame("TALB", Mp3Builder::textFrameBody("Tag Two Album"))
        .id3v2Frame("TYER", Mp3Builder::textFrameBody("1999"))
        .id3v2Frame("COMM", commBody("Tag two comment"))
        .id3v2Frame("TRCK", Mp3Builder::textFrameBody("3/12"))
        .id3v2Frame("TCON", Mp3Builder::textFrameBody("(17)"))
        .id3v2Frame("APIC", apicBody(pngBytes()))
        .id3v1("One Title", "One Artist", "One Album", "2001", "One comment", 7, 8);
}

// Everything the editor's boxes show: the six version one texts, the combo's genre text, the six
// version two texts followed by Text7's genre, and the two tag check boxes.
struct Boxes {
    QStringList v1;
    QString genre;
    QStringList v2;
    bool v1Ticked;
    bool v2Ticked;
};

Boxes boxesOf(const TagEditorColumns& e) {
    const auto column = [&e](int c) {
        return QStringList{e.Text1.at(c)->text(),        e.Text2.at(c)->text(),
                           e.Text3.at(c)->text(),        e.Text4.at(c)->text(),
                           e.Text5.at(c)->toPlainText(), e.Text6.at(c)->text()};
    };
    // Text7 is appended to column one's list, so v2 has seven entries to v1's six.
    return {column(0), e.Combo1->currentText(), column(1) << e.Text7->text(), e.Check4->isChecked(),
            e.Check5->isChecked()};
}

}  // namespace

TEST_F(EditorWindowTest, ARowClickFillsBothColumnsAndTheStatusPanels) {
    const QString path = song("both.mp3", taggedSong());
    clickInFolder("both.mp3");

    const Boxes shown = boxesOf(editor());
    EXPECT_EQ(shown.v1,
              QStringList({"One Title", "One Artist", "One Album", "2001", "One comment", "7"}));
    // Genre byte 8 of the version one tag shows as Jazz both as the combo text and as the chosen
    // entry.
    EXPECT_EQ(shown.genre, "Jazz");
    EXPECT_EQ(editor().chosenGenre(), "Jazz");
    // The genre as the tag object reads it: the name of the bracketed number.
    EXPECT_EQ(shown.v2, QStringList({"Tag Two Title", "Tag Two Artist", "Tag Two Album", "1999",
                                     "Tag two comment", "3/12", "Rock"}));
    EXPECT_TRUE(shown.v1Ticked);
    EXPECT_TRUE(shown.v2Ticked);
    EXPECT_EQ(editor().Image1->picture().encoded(), pngBytes());
    // Panel 1 shows the path with a lower-case drive letter, panel 2 the ID3v1 state and panel 3
    // the ID3v2 state; panels 2 and 3 also carry a picture while their tag is present.
    EXPECT_EQ(panel(1), "c:\\Music\\both.mp3");
    EXPECT_EQ(panel(2), "TAG");
    EXPECT_EQ(panel(3), "ID3v2");
    EXPECT_TRUE(window.StatusBar1->hasPicture(2));
    EXPECT_TRUE(window.StatusBar1->hasPicture(3));

    // A song without tags then empties everything the first one filled.
    song("bare.mp3", Mp3Builder().frames(4));
    clickInFolder("bare.mp3");
    const Boxes empty = boxesOf(editor());
    // QStringList(6) is six empty strings, so every box was cleared instead of keeping the last
    // song's text.
    EXPECT_EQ(empty.v1, QStringList(6));
    EXPECT_EQ(empty.v2, QStringList(7));
    EXPECT_EQ(empty.genre, "");
    EXPECT_EQ(editor().Combo1->currentIndex(), -1);
    EXPECT_FALSE(empty.v1Ticked);
    EXPECT_FALSE(empty.v2Ticked);
    EXPECT_TRUE(editor().Image1->picture().isNull());
    EXPECT_EQ(panel(1), "c:\\Music\\bare.mp3");
    EXPECT_EQ(panel(2), "No TAG");
    EXPECT_EQ(panel(3), "No ID3");
    EXPECT_FALSE(window.StatusBar1->hasPicture(2));
    EXPECT_FALSE(window.StatusBar1->hasPicture(3));
    EXPECT_EQ(bytes(path), taggedSong().bytes()) << "loading writes nothing";
}

TEST_F(EditorWindowTest, TheIdThreeVersionOneColumnShowsTrackAndGenreBytes) {
    const struct {
        const char* name;
        int track;
        int genre;
        const char* trackShown;
        const char* genreShown;
    } cases[] = {{"zero.mp3", 0, 0, "0", "Blues"},
                 {"swing.mp3", 255, 83, "255", "Swing"},
                 {"nameless84.mp3", 1, 84, "1", "Unknown"},
                 {"bebob.mp3", 2, 85, "2", "Bebob"},
                 {"none.mp3", 3, 255, "3", "Unknown"}};
    for (const auto& c : cases) {
        song(c.name, Mp3Builder().frames(2).id3v1("T", "", "", "", "", c.track, c.genre));
        clickInFolder(c.name);
        EXPECT_EQ(editor().Text6.at(Column::V1)->text(), c.trackShown) << c.name;
        EXPECT_EQ(editor().chosenGenre(), c.genreShown) << c.name;
    }
}

TEST_F(EditorWindowTest, AFileOfOneBlockOrLessHasNoTagsInTheColumns) {
    // The last 128 bytes of a built file are its ID3v1 block alone, so block.mp3 is a file that is
    // nothing but that block.
    QByteArray block = Mp3Builder().id3v1("Title", "", "", "", "", 1, 1).bytes().right(128);
    machine.writeFile("C:\\Music\\block.mp3", block);
    // short.mp3 starts with an ID3v2 marker but is only 100 bytes; neither file is longer than one
    // block, so neither column shows a tag.
    block.replace(0, 3, "ID3");
    machine.writeFile("C:\\Music\\short.mp3", block.left(100));
    for (const char* name : {"block.mp3", "short.mp3"}) {
        clickInFolder(name);
        EXPECT_FALSE(editor().Check4->isChecked()) << name;
        EXPECT_FALSE(editor().Check5->isChecked()) << name;
        EXPECT_EQ(editor().Text1.at(Column::V1)->text(), "") << name;
    }
}

TEST_F(EditorWindowTest, APlayListClickMakesItsSongCurrentAndFillsTheInformationWindow) {
    song("one.mp3", Mp3Builder().frames(2).id3v1("First", "", "", "", "", 1, 1));
    const QString second = song("two.mp3", taggedSong());
    clickInFolder("one.mp3");
    // The play list click replaces the folder song, so the boxes show two.mp3 and not one.mp3.
    clickInPlayList(second);

    EXPECT_EQ(panel(1), second);
    EXPECT_EQ(panel(2), "TAG");
    EXPECT_EQ(panel(3), "ID3v2");
    EXPECT_EQ(editor().Text1.at(Column::V1)->text(), "One Title");
    EXPECT_EQ(editor().Text1.at(Column::V2)->text(), "Tag Two Title");
    // Filled without being shown, in the play list's own forms.
    const frminfo& info = window.tagEditor().info();
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(info.Text1->text(), second);
    // The play list fills the length as 0:0 and the bit rate with a bps suffix, unlike the forms
    // the info entry writes.
    EXPECT_EQ(info.Text7->text(), "0:0");
    EXPECT_EQ(info.Text3->text(), "128000bps");
    EXPECT_EQ(info.Text2->text(), QString::number(taggedSong().bytes().size()));

    // A following "Update" writes that song's own fields back.
    editor().Text1.at(Column::V1)->setText("Changed");
    run("mnuUpdate");
    // Bytes 3 to 9 are the start of the title field, which now reads Changed, while the version
    // two title keeps its loaded text.
    EXPECT_EQ(id3v1(second).mid(3, 7), "Changed");
    EXPECT_EQ(frameText(second, "TIT2"), "Tag Two Title");
}

TEST_F(EditorWindowTest, ARowChosenWithTheKeyboardBecomesTheCurrentSongAsByAClick) {
    const QByteArrayList titles{"Alpha", "Bravo", "Charlie"};
    QStringList paths;
    for (const QByteArray& title : titles) {
        paths << song(QString::fromLatin1(title + ".mp3"),
                      Mp3Builder().frames(2).id3v1(title, "", "", "", "", 1, 1));
    }
    // The same keyboard path runs through the folder list and the play list, and through the play
    // list in both report and list mode.
    const struct {
        const char* what;
        SongListView* list;
        int tab;
        SongListView::Mode mode;
    } cases[] = {
        {"folder files", window.LstV, TabEditor, SongListView::Mode::Report},
        {"play list", window.ListView2, TabPlayList, SongListView::Mode::Report},
        {"play list as a list", window.ListView2, TabPlayList, SongListView::Mode::List},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.SSTab1->setCurrentIndex(c.tab);
        if (c.list == window.LstV) {
            listMusicFolder();
        } else {
            ListRowModel& rows = c.list->rows();
            rows.clear();
            for (const QString& path : paths) {
                // The play list is rebuilt with the three songs, so each case sees them in the
                // same order, numbered from 1.
                rows.addRow(RowKey(rows.count() + 1, path), QString::number(rows.count() + 1));
            }
        }
        c.list->setMode(c.mode);
        // The visible widget depends on the list's mode, so the key presses go to whichever view
        // is current.
        auto* view = static_cast<QAbstractItemView*>(c.list->currentWidget());
        const QModelIndex first = c.list->rows().index(0, 1);
        view->setCurrentIndex(first);
        // The click on the first row makes Alpha current before any key is pressed.
        emit view->clicked(first);
        const auto current = [this] { return editor().Text1.at(Column::V1)->text(); };
        ASSERT_EQ(current(), "Alpha");

        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(current(), "Bravo");
        EXPECT_TRUE(panel(1).endsWith(QStringLiteral("Bravo.mp3"))) << panel(1).toStdString();
        QTest::keyClick(view, Qt::Key_End);
        EXPECT_EQ(current(), "Charlie");
        // Ctrl moves the focus alone: the selected song stays the current one.
        QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(current(), "Charlie");
        QTest::keyClick(view, Qt::Key_Up);
        EXPECT_EQ(current(), "Alpha");
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(current(), "Bravo");

        // "Update" writes to the song now selected.
        editor().Text2.at(Column::V1)->setText(QString::fromLatin1(c.what).left(30));
        run("mnuUpdate");
        const auto artist = [this](const QString& path) {
            // The artist field is bytes 33 to 62, after TAG and the 30-byte title; zero padding
            // becomes spaces and is trimmed.
            return id3v1(path).mid(33, 30).replace('\0', ' ').trimmed();
        };
        // Only Bravo, selected last, gets the new artist; Charlie, passed over earlier, stays
        // empty.
        EXPECT_EQ(artist(paths[1]), QByteArray(c.what).left(30));
        EXPECT_EQ(artist(paths[2]), "");
    }
}

TEST_F(EditorWindowTest, OpenMp3FileLoadsTheChosenSongOnTheEditorTab) {
    const QString path = song("open.mp3", taggedSong());
    window.SSTab1->setCurrentIndex(frmMain::TabPlayList);
    prompts.answerFile(path);
    // Open is triggered from the play list tab and switches to the editor tab once a file is
    // chosen.
    window.Toolbar1->findChild<QAction*>(QStringLiteral("Open"))->trigger();

    ASSERT_EQ(prompts.dialogs().size(), 1);
    EXPECT_EQ(prompts.dialogs().at(0).kind, Dialog::Kind::OpenFile);
    EXPECT_EQ(prompts.dialogs().at(0).filter, "MP3 Files(*.mp3)|*.mp3");
    EXPECT_EQ(window.SSTab1->currentIndex(), frmMain::TabEditor);
    EXPECT_EQ(panel(1), path);
    EXPECT_EQ(panel(2), "TAG");
    EXPECT_EQ(editor().Text1.at(Column::V2)->text(), "Tag Two Title");

    // A cancelled dialog and a name with "?" change nothing.
    window.SSTab1->setCurrentIndex(frmMain::TabPlayList);
    prompts.answerFile(std::nullopt);
    run("mnuOpen");
    prompts.answerFile(QStringLiteral("C:\\Music\\b?d.mp3"));
    run("mnuOpen");
    // Three dialogs opened in all, but after the cancel and the name with ? the tab, panel and
    // title stay as the first Open left them.
    EXPECT_EQ(prompts.dialogs().size(), 3);
    EXPECT_EQ(window.SSTab1->currentIndex(), frmMain::TabPlayList);
    EXPECT_EQ(panel(1), path);
    EXPECT_EQ(editor().Text1.at(Column::V2)->text(), "Tag Two Title");
}

TEST_F(EditorWindowTest, ListingAnotherFolderEndsTheSongAndEmptiesTheEditor) {
    song("a.mp3", taggedSong());
    clickInFolder("a.mp3");
    // Listing the folder again, even the same one, ends the current song.
    listMusicFolder();

    // Panel 1 empties, and the columns, ticks, picture and the ID3v1 panel picture are all
    // cleared.
    EXPECT_EQ(panel(1), "");
    EXPECT_EQ(boxesOf(editor()).v1, QStringList(6));
    EXPECT_EQ(boxesOf(editor()).v2, QStringList(7));
    EXPECT_FALSE(editor().Check4->isChecked());
    EXPECT_FALSE(editor().Check5->isChecked());
    EXPECT_TRUE(editor().Image1->picture().isNull());
    EXPECT_FALSE(window.StatusBar1->hasPicture(2));
}
