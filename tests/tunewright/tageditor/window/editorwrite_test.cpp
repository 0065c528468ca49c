/*
 * Drives the tag editor window's write and remove commands end to end. Each test loads a built MP3
 * into the editor by clicking it in the folder list, edits the ID3v1 and ID3v2 columns, and runs a
 * menu entry or toolbar action. It then reads the file back through the id3v1, id3v2 and frameText
 * helpers. UpdateTest's SetUp writes song.mp3 with both tags and makes it the current song, and
 * tests that rewrite the file click it again so the editor reloads. The prompts object records
 * every message box, so an empty list means the command raised no message.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "tests/tunewright/tageditor/window/editorwindowtest.h"

namespace {

// Six audio frames and no tag. Every tagged file below starts from these, so after any save these
// bytes must still lie between the tags.
Mp3Builder audio() {
    return Mp3Builder().frames(6);
}

// Both tags; the ID3v2 tag holds the frames the number boxes show.
Mp3Builder bothTags() {
    // The ID3v1 tag carries track 5 and genre byte 17, and later checks expect byte 127 to keep 17
    // unless a genre is chosen anew.
    return audio()
        .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Old Two"))
        .id3v2Frame("TYER", Mp3Builder::textFrameBody("1999"))
        .id3v2Frame("TRCK", Mp3Builder::textFrameBody("7"))
        .id3v1("Old One", "Artist", "Album", "2001", "Comment", 5, 17);
}

// Fixture whose tests all act on one song that holds both tags and is already shown in the editor.
class UpdateTest : public EditorWindowTest {
protected:
    void SetUp() override {
        EditorWindowTest::SetUp();
        // Keeps the path so that tests can rewrite the same file and read its bytes back.
        path = song("song.mp3", bothTags());
        // Loading through the folder list fills the editor's columns and makes the song current;
        // without a current song the menu entries write nothing.
        clickInFolder("song.mp3");
    }
    // Column V1 feeds the ID3v1 tag and column V2 the ID3v2 tag.
    void setTitles(const QString& v1, const QString& v2) {
        editor().Text1.at(Column::V1)->setText(v1);
        editor().Text1.at(Column::V2)->setText(v2);
    }
    // What lies between the two tags.
    QByteArray audioOnDisk() const {
        QByteArray rest = id3v2(path).afterTag();
        // An ID3v1 tag is 128 bytes at the file's end, so chopping that much off what follows the
        // ID3v2 tag leaves only the audio. With no ID3v1 tag the rest is returned whole.
        return id3v1(path).isEmpty() ? rest : rest.chopped(128);
    }

    QString path;
};

}  // namespace

// Checks all four combinations of the two tag ticks against the file: a ticked tag is written, an
// unticked one is stripped, and the audio between them is untouched.
TEST_F(UpdateTest, EachTagIsWrittenWhenTickedAndRemovedWhenNot) {
    const struct {
        bool v1;
        bool v2;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        // Restores the file and reloads it each round, so a tag stripped in one case is there
        // again for the next.
        machine.writeFile(path, bothTags().bytes());
        clickInFolder("song.mp3");
        setTitles("New One", "New Two");
        // Check4 ticks the ID3v1 tag and Check5 the ID3v2 one.
        editor().Check4->setChecked(c.v1);
        editor().Check5->setChecked(c.v2);
        run("mnuUpdate");

        // Labels failures by the two ticks, for example "10" for ID3v1 only.
        const std::string which = std::to_string(c.v1) + std::to_string(c.v2);
        EXPECT_EQ(id3v1(path).isEmpty(), !c.v1) << which;
        EXPECT_EQ(id3v2(path).hasTag(), c.v2) << which;
        if (c.v1) {
            // The ID3v1 title field is the 30 bytes after "TAG", filled out with spaces: "New One"
            // is 7 bytes, so 23 spaces follow. The artist starts at byte 33 and keeps its old
            // text, and the genre byte 127 keeps 17.
            EXPECT_EQ(id3v1(path).mid(3, 30), "New One" + QByteArray(23, ' ')) << which;
            EXPECT_EQ(id3v1(path).mid(33, 6), "Artist") << which;
            EXPECT_EQ(quint8(id3v1(path).at(127)), 17) << which;
        }
        if (c.v2) {
            EXPECT_EQ(frameText(path, "TIT2"), "New Two") << which;
        }
        // Whatever was added or stripped, the bytes between the tags are exactly the six frames
        // audio() built.
        EXPECT_EQ(audioOnDisk(), audio().bytes()) << which;
        EXPECT_TRUE(prompts.asked().isEmpty()) << which << " a write that worked says nothing";
        // The editor still shows what it wrote.
        EXPECT_EQ(editor().Text1.at(Column::V2)->text(), "New Two") << which;
    }
}

// The ID3v2 column's year and track boxes go into TYER and TRCK as typed, including a track with a
// total such as "4/10".
TEST_F(UpdateTest, TheIdThreeVersionTwoNumberBoxesAreWrittenToo) {
    editor().Text4.at(Column::V2)->setText("2024");
    editor().Text6.at(Column::V2)->setText("4/10");
    run("mnuUpdate");
    EXPECT_EQ(frameText(path, "TYER"), "2024");
    EXPECT_EQ(frameText(path, "TRCK"), "4/10");

    // Boxes the user left alone keep their frames' texts; an emptied one removes its frame.
    clickInFolder("song.mp3");
    editor().Text4.at(Column::V2)->clear();
    editor().Text1.at(Column::V2)->setText("Retitled");
    run("mnuUpdate");
    // An emptied box removes its frame outright rather than writing an empty text.
    EXPECT_EQ(id3v2(path).bodies("TYER").size(), 0);
    EXPECT_EQ(frameText(path, "TRCK"), "4/10");
    EXPECT_EQ(frameText(path, "TIT2"), "Retitled");
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// A year or track box that cannot become the tag's number stops that tag's write and raises a
// message titled Update. The other column's tag is still saved.
TEST_F(UpdateTest, BoxesThatCannotBeWrittenAreReportedAndTheirTagLeftAsItWas) {
    // Kept so that each round can put the file back and compare the refused tag byte for byte.
    const QByteArray before = bytes(path);
    const struct {
        int column;
        bool yearBox;
        const char* text;
        const char* message;
    } cases[] = {
        {Column::V1, false, "abc",
         "ID3v1 Tag not written: the track is no whole number from 0 to 255"},
        {Column::V1, false, "300",
         "ID3v1 Tag not written: the track is no whole number from 0 to 255"},
        {Column::V2, true, "last year", "ID3v2 Tag not written: the year is no whole number"},
        {Column::V2, false, "4 of 10", "ID3v2 Tag not written: the track is no whole number"},
    };
    for (const auto& c : cases) {
        clickInFolder("song.mp3");
        setTitles("Never One", "Never Two");
        (c.yearBox ? editor().Text4 : editor().Text6).at(c.column)->setText(c.text);
        // The other tag is written all the same.
        const int other = c.column == Column::V1 ? Column::V2 : Column::V1;
        editor().Text1.at(other)->setText("Written");
        run("mnuUpdate");

        // Stops the round when no prompt was raised, since last() needs a non-empty list.
        ASSERT_FALSE(prompts.asked().isEmpty()) << c.text;
        // The message starts with whatever panel 1 shows, then a line naming the tag and the box.
        // ID3v1 holds the track in one byte, so "300" is refused like "abc".
        EXPECT_EQ(prompts.asked().last().text, panel(1) + "\n" + c.message) << c.text;
        EXPECT_EQ(prompts.asked().last().title, "Update");
        if (c.column == Column::V1) {
            // The refused ID3v1 tag is still exactly the last 128 bytes the file had.
            EXPECT_EQ(id3v1(path), before.right(128)) << c.text;
            EXPECT_EQ(frameText(path, "TIT2"), "Written") << c.text;
        } else {
            EXPECT_EQ(frameText(path, "TIT2"), "Old Two") << c.text;
            EXPECT_EQ(id3v1(path).mid(3, 7), "Written") << c.text;
        }
        // Puts the original bytes back so that the next case sees both old tags.
        machine.writeFile(path, before);
    }
}

// Uses the base fixture, since each round writes its own file into C:\Music.
TEST_F(EditorWindowTest, AnIdThreeVersionTwoTagThatCannotBeWrittenBackWholeIsLeftAndReported) {
    // A frame marked compressed, and an ID3v2.4 frame that ID3v2.3 has no place for.
    QByteArray compressed = bothTags().bytes();
    // Byte 19 is the second flags byte of the first frame header: 10 bytes of tag header, then the
    // frame's 4-byte identifier, 4-byte size and 2 flag bytes. Setting 0x80 there marks the TIT2
    // frame compressed.
    compressed[19] = char(0x80);
    const struct {
        const char* name;
        QByteArray file;
        const char* lost;
    } files[] = {{"compressed.mp3", compressed, "TIT2"},
                 {"v24.mp3",
                  audio()
                      .id3v2Version(4)
                      .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Four"))
                      .id3v2Frame("TSOP", Mp3Builder::textFrameBody("Band, The"))
                      .bytes(),
                  "TSOP"}};
    for (const auto& f : files) {
        const QString path = QStringLiteral("C:\\Music\\") + f.name;
        machine.writeFile(path, f.file);
        clickInFolder(f.name);
        // Only the ID3v2 column is ticked and changed, so any message concerns that tag alone.
        editor().Check5->setChecked(true);
        editor().Text1.at(Column::V2)->setText("Lost?");
        editor().Check4->setChecked(false);
        run("mnuUpdate");

        // The tag's bytes, up to its stated size, equal those of the file as built, so nothing was
        // written into it.
        EXPECT_EQ(bytes(path).left(id3v2(path).tagSize()),
                  f.file.left(Id3v2Reader(f.file).tagSize()))
            << f.name;
        ASSERT_FALSE(prompts.asked().isEmpty());
        // The message names the frames a write would drop: TIT2 for the compressed frame, TSOP for
        // the ID3v2.4 one.
        EXPECT_EQ(
            prompts.asked().last().text,
            panel(1) + "\nID3v2 Tag left unchanged: writing it would lose the frames " + f.lost);
    }
}

// Byte 127 takes a new value only when a list entry is chosen. Text typed into the combo, even
// empty text, leaves the old byte 17.
TEST_F(UpdateTest, TheGenreByteFollowsOnlyAnEntryChosenFromTheList) {
    // The expected bytes are the chosen entries' numbers: Blues 0, Swing 83, Bebob 85, Unknown
    // 255.
    const struct {
        const char* typed;  // nullptr: chosen from the list
        const char* chosen;
        int byte;
    } cases[] = {{nullptr, "Blues", 0},     {nullptr, "Swing", 83},   {nullptr, "Bebob", 85},
                 {nullptr, "Unknown", 255}, {"Nu Jazz", nullptr, 17}, {"", nullptr, 17}};
    for (const auto& c : cases) {
        machine.writeFile(path, bothTags().bytes());
        clickInFolder("song.mp3");
        if (c.chosen) {
            // The entry must exist in the list, or the case would test nothing.
            ASSERT_TRUE(editor().chooseGenre(c.chosen));
        } else {
            editor().Combo1->setEditText(c.typed);
        }
        run("mnuUpdate");
        EXPECT_EQ(quint8(id3v1(path).at(127)), c.byte) << (c.chosen ? c.chosen : c.typed);
    }
}

// An emptied ID3v1 track box is not refused; it is written as 0 in byte 126, the ID3v1.1 track
// byte.
TEST_F(UpdateTest, AnEmptyTrackBoxWritesTrackZero) {
    editor().Text6.at(Column::V1)->clear();
    run("mnuUpdate");
    EXPECT_EQ(id3v1(path).at(126), 0);
}

// While no song is current, every write and remove entry and the toolbar's Update leave the file
// alone. When the current song's file has been deleted, they do nothing and say nothing.
TEST_F(UpdateTest, NothingIsWrittenWithoutACurrentSong) {
    const QByteArray before = bytes(path);
    setTitles("Not One", "Not Two");

    // Another folder listed: the song is no longer current, and the editor is empty.
    listMusicFolder();
    // Edits made after the song stopped being current must not reach it.
    editor().Check4->setChecked(true);
    editor().Text1.at(Column::V1)->setText("Typed after");
    for (const char* entry : {"mnuUpdate", "mnuRemV1", "mnuRemV2"}) {
        run(entry);
    }
    window.Toolbar2->findChild<QAction*>(QStringLiteral("Update"))->trigger();
    EXPECT_EQ(bytes(path), before);

    // A current song whose file went meanwhile.
    clickInFolder("song.mp3");
    // machine.host gives the real file behind the drive path, so removing it there makes the song
    // vanish under the editor.
    ASSERT_TRUE(QFile::remove(machine.host(path)));
    for (const char* entry : {"mnuUpdate", "mnuRemV1", "mnuRemV2"}) {
        run(entry);
    }
    // None of the entries creates the file anew.
    EXPECT_FALSE(QFile::exists(machine.host(path)));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// The play list toolbar's Update writes both columns, as the Update menu entry does.
TEST_F(UpdateTest, ThePlayListToolbarUpdateWritesTheColumns) {
    setTitles("Toolbar One", "Toolbar Two");
    window.Toolbar2->findChild<QAction*>(QStringLiteral("Update"))->trigger();
    EXPECT_EQ(id3v1(path).mid(3, 11), "Toolbar One");
    EXPECT_EQ(frameText(path, "TIT2"), "Toolbar Two");
}

// Each removal, including one of a tag already gone, shows the same Ok-only confirmation titled
// Remove Tag.
TEST_F(UpdateTest, RemovingATagConfirmsOnceItIsGone) {
    run("mnuRemV1");
    EXPECT_TRUE(id3v1(path).isEmpty());
    EXPECT_TRUE(id3v2(path).hasTag());
    run("mnuRemV2");
    EXPECT_FALSE(id3v2(path).hasTag());
    // With both tags gone, only the audio frames are left.
    EXPECT_EQ(bytes(path), audio().bytes());
    // Removing a tag the file no longer has confirms all the same.
    run("mnuRemV2");
    // One prompt for each of the three runs.
    ASSERT_EQ(prompts.asked().size(), 3);
    for (const ScriptedPrompts::Asked& asked : prompts.asked()) {
        EXPECT_EQ(asked.text, panel(1) + " Tag Removed");
        EXPECT_EQ(asked.title, "Remove Tag");
        EXPECT_EQ(asked.buttons, platform::Prompts::Buttons::Ok);
    }
    // The editor and the panels stay as they were.
    EXPECT_EQ(panel(2), "TAG");
    EXPECT_TRUE(editor().Check4->isChecked());
    EXPECT_EQ(editor().Text1.at(Column::V1)->text(), "Old One");
}

// Removal needs the tag's length only, not its frames.
TEST_F(EditorWindowTest, ATagWhoseFramesCannotBeReadIsRemovedAndReported) {
    // Its frames cannot be read back whole, yet panel 3 still reports an ID3v2 tag, and removal
    // leaves exactly the bytes after the tag.
    QByteArray compressed = bothTags().bytes();
    compressed[19] = char(0x80);
    const QString path = QStringLiteral("C:\\Music\\compressed.mp3");
    machine.writeFile(path, compressed);
    clickInFolder("compressed.mp3");
    EXPECT_EQ(panel(3), "ID3v2");
    run("mnuRemV2");
    EXPECT_EQ(bytes(path), Id3v2Reader(compressed).afterTag());
    ASSERT_FALSE(prompts.asked().isEmpty());
    EXPECT_EQ(prompts.asked().last().text, panel(1) + " Tag Removed");
}
