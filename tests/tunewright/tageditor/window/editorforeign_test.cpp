/*
 * Checks that the editor keeps what other programs wrote. That covers frames it does not edit,
 * pictures that Qt shows only through plugins or cannot show at all, the track text as typed, and
 * ID3v2.4 tags. The foreign-file test walks the TagFileCases table and loads each file. It then
 * changes the title and compares the written file with the case's expected frames, or with the
 * untouched tag plus one prompt when the case expects a refusal.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/framebodies.h"
#include "tests/support/tagfilecases.h"
#include "tests/tunewright/tageditor/window/editorwindowtest.h"
#include "tunewright/id3v1/id3v1fields.h"
#include "tunewright/tageditor/frmframeview.h"

namespace {

// Reads the ID3v1 block through the program's own reader and flattens it into strings, so two
// reads compare with one equality; an absent block gives an empty list.
QStringList v1Fields(const QString& winPath) {
    const std::optional<Id3v1Fields> v1 = ReadId3v1Fields(winPath);
    return v1 ? QStringList{v1->Title,
                            v1->Artist,
                            v1->Album,
                            v1->Year,
                            v1->Comment,
                            QString::number(v1->Track),
                            QString::number(v1->Genre)}
              : QStringList();
}

}  // namespace

// Songs tagged by other programs, loaded, given a new title and updated: the ID3v2 tag keeps
// every frame the user did not change, or stays byte for byte and "Update" says why; the audio
// and the ID3v1 fields stay either way.
TEST_F(EditorWindowTest, UpdatingASongFromAnotherProgramLosesNoFrame) {
    for (const TagFileCase& c : TagFileCases(QStringLiteral("New title"))) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("C:\\Music\\song.mp3");
        machine.writeFile(path, c.file);
        const QStringList v1 = v1Fields(path);
        clickInFolder("song.mp3");
        EXPECT_EQ(panel(3), "ID3v2");
        editor().Text1.at(Column::V2)->setText("New title");
        // Counts the prompts so far, so the checks below see exactly the ones Update adds.
        const qsizetype asked = prompts.asked().size();
        run("mnuUpdate");

        const Id3v2Reader file = id3v2(path);
        // The audio after the tag must stay the same; the last 128 bytes, the ID3v1 block, are
        // left out here and compared field by field below.
        EXPECT_EQ(file.afterTag().chopped(128), c.afterTag.chopped(128));
        EXPECT_EQ(v1Fields(path), v1);
        // An empty frames list marks a case whose tag is refused: its bytes stay as they were, and
        // Update explains why in one prompt that starts with the song path from panel 1.
        if (c.frames.isEmpty()) {
            EXPECT_EQ(bytes(path).left(file.tagSize()), c.file.left(file.tagSize()));
            ASSERT_EQ(prompts.asked().size(), asked + 1);
            const QString said = prompts.asked().last().text;
            EXPECT_TRUE(said.startsWith(panel(1) + QStringLiteral("\nID3v2 Tag left unchanged: ")));
            EXPECT_TRUE(said.contains(c.refusal)) << said.toStdString();
            continue;
        }
        EXPECT_EQ(prompts.asked().size(), asked);
        // Otherwise the tag is rewritten with major version 3, parses whole and lists exactly the
        // case's frames.
        EXPECT_EQ(file.major(), 3);
        EXPECT_TRUE(file.readWhole());
        EXPECT_EQ(file.described(), c.frames);
    }
}

TEST_F(EditorWindowTest, APictureQtShowsOnlyWithItsPluginsIsShownAndKept) {
    const QByteArray webp = FrameBodies::image("WEBP", 0x00ff00);
    // An empty image means no WebP writer is available, so the test stops here instead of failing
    // later for an unrelated reason.
    ASSERT_FALSE(webp.isEmpty()) << "the WebP image plugin is missing";
    const QString path = song(
        "webp.mp3",
        Mp3Builder().frames(4).id3v2Frame("APIC", FrameBodies::picture("image/webp", 3, {}, webp)));
    clickInFolder("webp.mp3");
    EXPECT_FALSE(editor().Image1->picture().isNull());
    editor().Text1.at(Column::V2)->setText("T");
    run("mnuUpdate");
    // The APIC body written back equals the original one, so the picture was kept as stored, not
    // re-encoded.
    EXPECT_EQ(id3v2(path).bodies("APIC"), QList{FrameBodies::picture("image/webp", 3, {}, webp)});
}

// An empty picture box may stand for a picture Qt cannot show: only the user's own choice
// removes or replaces it.
TEST_F(EditorWindowTest, APictureThatCannotBeShownGoesOnlyWhenTheUserSaysSo) {
    // A JPEG body cut short: Qt cannot decode it, so the box stays empty although the frame
    // exists.
    const QByteArray damaged = FrameBodies::picture("image/jpeg", 3, {}, "\xff\xd8 cut short");
    const QString path = song("cut.mp3", Mp3Builder().frames(4).id3v2Frame("APIC", damaged));
    clickInFolder("cut.mp3");
    EXPECT_TRUE(editor().Image1->picture().isNull());
    // An Update while the box is empty only because decoding failed still keeps the frame.
    run("mnuUpdate");
    EXPECT_EQ(id3v2(path).bodies("APIC"), QList{damaged});

    run("mnuDPicture");
    run("mnuUpdate");
    EXPECT_TRUE(id3v2(path).bodies("APIC").isEmpty());
}

TEST_F(EditorWindowTest, TheTrackBoxIsWrittenAsTyped) {
    const QString path =
        song("track.mp3", Mp3Builder().frames(4).id3v2Frame("TRCK", FrameBodies::text("1")));
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"2", "2"}, {"3/12", "3/12"}, {"04", "04"}};
    // Each case reloads the song first, so each Update starts from the stored frame; 3/12 and the
    // leading zero of 04 are stored unchanged.
    for (const auto& c : cases) {
        clickInFolder("track.mp3");
        editor().Text6.at(Column::V2)->setText(c.typed);
        run("mnuUpdate");
        EXPECT_EQ(frameText(path, "TRCK"), c.stored) << c.typed;
    }
}

TEST_F(EditorWindowTest, TabLeavesACommentBox) {
    // The window must be shown and active, or focus changes cannot be observed.
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    for (QPlainTextEdit* comment : editor().Text5) {
        comment->setFocus();
        comment->setPlainText("line");
        QApplication::processEvents();
        ASSERT_TRUE(comment->hasFocus());
        // A key event sent straight to the comment box: Tab must move the focus instead of
        // inserting a tab character, so the text stays line.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(comment, &tab);
        EXPECT_FALSE(comment->hasFocus());
        EXPECT_EQ(comment->toPlainText(), "line");
    }
}

// ID3v2.4 shows as any other tag: in the columns, the frame viewer and the status panel.
TEST_F(EditorWindowTest, AnIdThreeVersionFourSongShowsLikeAnyOther) {
    song("v24.mp3",
         Mp3Builder()
             .frames(2)
             .id3v2Version(4)
             .id3v2Frame("TIT2", FrameBodies::text(QStringLiteral("\u65b0"), FrameBodies::Utf8))
             .id3v2Frame("TDRC", FrameBodies::text(QStringLiteral("2010-03-04")))
             .id3v2Frame("COMM", FrameBodies::described("eng", {}, QStringLiteral("c"),
                                                        FrameBodies::Utf8)));
    clickInFolder("v24.mp3");
    EXPECT_EQ(panel(3), "ID3v2");
    EXPECT_EQ(editor().Text1.at(Column::V2)->text(), QStringLiteral("\u65b0"));
    // TDRC 2010-03-04 shows as the year 2010 in the year box.
    EXPECT_EQ(editor().Text4.at(Column::V2)->text(), "2010");
    EXPECT_EQ(editor().Text5.at(Column::V2)->toPlainText(), "c");

    editor().cmdShowFrame->click();
    const ListRowModel& rows = window.tagEditor().frameView().lvID3v2->rows();
    QStringList shown;
    for (int row = 0; row < rows.count(); ++row) {
        shown.append(rows.subItem(row, 2) + u'=' + rows.subItem(row, 5));
    }
    // The viewer lists the date as TYER 2010 and TDAT 0403, day before month, and shows a TCON
    // frame of Unknown that the song did not contain; the UTF-8 title arrives intact.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("TIT2=\u65b0"), "TYER=2010", "TDAT=0403", "COMM=c",
                                  "TCON=Unknown"}));
}
