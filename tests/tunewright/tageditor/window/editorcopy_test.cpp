/*
 * Tests the editor's copy entries between the ID3v1 and ID3v2 columns, the 30-byte version one
 * title on write, and setting, keeping and clearing a cover picture. CopyTest writes one song with
 * a full version one tag and a version two tag holding only a title, and loads it before each
 * test. Each test then drives menu entries through run and compares the boxes, or the file read
 * back from disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "tests/tunewright/tageditor/window/editorwindowtest.h"

namespace {

using Dialog = ScriptedPrompts::Dialog;

class CopyTest : public EditorWindowTest {
protected:
    void SetUp() override {
        EditorWindowTest::SetUp();
        path = song("song.mp3", Mp3Builder()
                                    .frames(4)
                                    .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Two"))
                                    .id3v1("One", "Artist One", "Album One", "2001", "Note", 9, 0));
        clickInFolder("song.mp3");
    }
    // The six text boxes of column c in the order title, artist, album, year, comment, track; the
    // comment box is a plain text edit, so it is read with toPlainText.
    QStringList column(int c) const {
        const TagEditorColumns& e = editor();
        return {e.Text1.at(c)->text(), e.Text2.at(c)->text(),        e.Text3.at(c)->text(),
                e.Text4.at(c)->text(), e.Text5.at(c)->toPlainText(), e.Text6.at(c)->text()};
    }

    QString path;
};

}  // namespace

TEST_F(CopyTest, CopyingVersionOneToTwoTakesTheTextsAndTheGenreBoxText) {
    // Check5 stays unticked across the copy, so copying fills the boxes without ticking the
    // version two box.
    editor().Check5->setChecked(false);
    run("mnuV1toV2");
    EXPECT_EQ(column(Column::V2), column(Column::V1));
    // Genre byte 0 of the version one tag shows as Blues in Combo1, and the copy puts that combo
    // text into Text7.
    EXPECT_EQ(editor().Text7->text(), "Blues");
    EXPECT_FALSE(editor().Check5->isChecked());

    editor().Combo1->setEditText("My Own Genre");
    run("mnuV1toV2");
    EXPECT_EQ(editor().Text7->text(), "My Own Genre");
    // With no combo entry chosen the combo text is empty, so the copied genre is empty too.
    editor().Combo1->setCurrentIndex(-1);
    run("mnuV1toV2");
    EXPECT_EQ(editor().Text7->text(), "");
}

TEST_F(CopyTest, CopyingVersionTwoToOneChoosesOnlyAnExactGenreEntry) {
    const struct {
        const char* genre;
        const char* chosen;
    } cases[] = {{"Pop", "Pop"},    {"pop", "Blues"},
                 {"(13)", "Blues"}, {"Folk/Rock", "Folk/Rock"},
                 {"Pop ", "Blues"}, {"Unknown", "Unknown"}};
    // Each case starts from Blues, so a genre that matches no entry exactly leaves Blues chosen; a
    // different case, a bracketed number and a trailing space all fail to match.
    for (const auto& c : cases) {
        ASSERT_TRUE(editor().chooseGenre("Blues"));
        editor().Text7->setText(c.genre);
        run("mnuV2ToV1");
        EXPECT_EQ(editor().chosenGenre(), c.chosen) << c.genre;
    }
    EXPECT_EQ(column(Column::V1), column(Column::V2));
    EXPECT_TRUE(editor().Check4->isChecked());
}

TEST_F(CopyTest, ALongTitleIsCopiedWholeAndStoredInItsThirtyBytes) {
    // Forty characters: thirty x followed by 0123456789, so any text beyond byte 30 would be
    // recognizable on disk.
    const QString title = QString(40, u'x').replace(30, 10, QStringLiteral("0123456789"));
    editor().Text1.at(Column::V2)->setText(title);
    run("mnuV2ToV1");
    // The box keeps all 40 characters; only the write to the version one block shortens them.
    EXPECT_EQ(editor().Text1.at(Column::V1)->text(), title);
    run("mnuUpdate");
    // Bytes 3 to 32 of the block are the title after the TAG marker, so only the 30 x reach disk
    // while the version two title keeps all 40 characters.
    EXPECT_EQ(id3v1(path).mid(3, 30), QByteArray(30, 'x'));
    EXPECT_EQ(frameText(path, "TIT2"), title);
}

TEST_F(CopyTest, APictureIsSetKeptByteForByteAndCleared) {
    // A real JPEG saved to the emulated drive, so the picture box can be compared with the exact
    // file bytes.
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(QDir().mkpath(machine.host("C:\\Pictures")));
    ASSERT_TRUE(image.save(machine.host("C:\\Pictures\\cover.jpg"), "JPG"));
    const QByteArray jpeg = bytes("C:\\Pictures\\cover.jpg");
    prompts.answerFile(QStringLiteral("C:\\Pictures\\cover.jpg"));
    run("mnuiPicture");
    ASSERT_EQ(prompts.dialogs().size(), 1);
    EXPECT_EQ(prompts.dialogs().at(0).kind, Dialog::Kind::OpenFile);
    EXPECT_EQ(prompts.dialogs().at(0).filter, "Picture Files(*.bmp;*.jpg)|*.bmp;*.jpg");
    // The box holds the file's encoded bytes as read, not a re-encoded image.
    EXPECT_EQ(editor().Image1->picture().encoded(), jpeg);

    run("mnuUpdate");
    const QList<QByteArray> pictures = id3v2(path).bodies("APIC");
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(Id3v2Reader::picture(pictures.first()).data, jpeg);

    // An unrelated write after a fresh load keeps the frame as it is.
    clickInFolder("song.mp3");
    editor().Text1.at(Column::V2)->setText("Other title");
    run("mnuUpdate");
    EXPECT_EQ(id3v2(path).bodies("APIC"), pictures);
    EXPECT_EQ(frameText(path, "TIT2"), "Other title");

    // mnuDPicture empties the box, and the next Update drops the APIC frame while the title frame
    // stays.
    run("mnuDPicture");
    EXPECT_TRUE(editor().Image1->picture().isNull());
    run("mnuUpdate");
    EXPECT_TRUE(id3v2(path).bodies("APIC").isEmpty());
    EXPECT_EQ(frameText(path, "TIT2"), "Other title");
}

TEST_F(CopyTest, APictureFileThatIsNoPictureLeavesTheBoxAsItWas) {
    // A .jpg holding text cannot be decoded, and a cancelled dialog chooses nothing; either way
    // the box keeps its earlier picture.
    machine.writeFile("C:\\Pictures\\notes.jpg", "just text");
    const platform::Picture before = editor().Image1->picture();
    prompts.answerFile(QStringLiteral("C:\\Pictures\\notes.jpg"));
    run("mnuiPicture");
    prompts.answerFile(std::nullopt);
    run("mnuiPicture");
    // Both attempts still opened the dialog once each.
    EXPECT_EQ(prompts.dialogs().size(), 2);
    EXPECT_EQ(editor().Image1->picture(), before);

    // Without a current song no dialog opens.
    listMusicFolder();
    run("mnuiPicture");
    EXPECT_EQ(prompts.dialogs().size(), 2);
}
