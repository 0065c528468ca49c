/*
 * Loads a song whose title is longer than its box into both tag columns. It checks that each box
 * shows the title from its first letter. It then checks that typing at the end of the version two
 * box appends and leaves the cursor after the new text. The version one box holds only the first
 * 30 characters, which is all the ID3v1 title field stores.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "tests/tunewright/tageditor/window/editorwindowtest.h"

namespace {

using EditorBoxesTest = EditorWindowTest;

const QString LongTitle = QStringLiteral("A Remarkably Long Song Title Which Runs On");

}  // namespace

TEST_F(EditorBoxesTest, BoxesShowTheStartOfWhatWasLoadedAndTypingStaysPut) {
    song("long.mp3", Mp3Builder()
                         .frames(2)
                         .id3v2Frame("TIT2", Mp3Builder::textFrameBody(LongTitle))
                         .id3v1(LongTitle.left(30).toLatin1(), "", "", "", "", 1, 8));
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    clickInFolder("long.mp3");
    QApplication::processEvents();

    for (Column column : {Column::V1, Column::V2}) {
        QLineEdit* title = editor().Text1.at(column);
        ASSERT_EQ(title->text(), column == Column::V1 ? LongTitle.left(30) : LongTitle);
        // The text is wider than its box, and the box shows its first letters.
        ASSERT_GT(title->fontMetrics().horizontalAdvance(title->text()), title->width());
        EXPECT_EQ(title->cursorPosition(), 0);
    }

    QLineEdit* title = editor().Text1.at(Column::V2);
    title->setFocus();
    // Moves the cursor to the end without selecting, so the typed text appends instead of
    // replacing a selection.
    title->end(false);
    QTest::keyClicks(title, " Again");
    EXPECT_EQ(title->text(), LongTitle + " Again");
    EXPECT_EQ(title->cursorPosition(), title->text().size());
}
