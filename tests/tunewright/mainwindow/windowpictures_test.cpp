/*
 * Checks the pictures and fonts of the loaded main window. drawn renders an icon at a given side
 * as a 32-bit ARGB image, and isBlank looks for any pixel with nonzero alpha. With these the tests
 * require that every toolbar button, the window and both trees' roots draw something, and that no
 * two buttons draw the same image. Another test opens a built file carrying both tag kinds and
 * compares two status panel pictures. The font test contrasts a window that never ran start-up
 * with the loaded one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>

#include "tests/support/mp3builder.h"
#include "tests/tunewright/mainwindow/loadedwindowtest.h"
#include "tunewright/tageditor/tageditorcommands.h"

namespace {

// The picture as drawn at the size the window draws it; a blank one has no opaque pixel.
QImage drawn(const QIcon& icon, int side = 16) {
    // Converting to one format lets images from different icon sources compare pixel by pixel.
    return icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool isBlank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only alpha counts: a fully transparent image is blank whatever its colour values
            // are.
            if (qAlpha(image.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

using WindowPicturesTest = LoadedWindowTest;

}  // namespace

TEST_F(WindowPicturesTest, EveryButtonShowsAPictureOfItsOwn) {
    QList<QImage> seen;
    for (const QToolBar* bar : {window.Toolbar1, window.Toolbar2}) {
        for (const QAction* button : bar->actions()) {
            const QImage picture = drawn(button->icon());
            const std::string name = button->text().toStdString();
            EXPECT_FALSE(isBlank(picture)) << name;
            // QImage equality compares contents, so the same picture under another action is
            // caught.
            EXPECT_FALSE(seen.contains(picture)) << name << " repeats a picture";
            seen.append(picture);
        }
    }
    EXPECT_FALSE(isBlank(drawn(window.windowIcon())));
    EXPECT_FALSE(isBlank(drawn(window.tvDir->topLevelItem(0)->icon(0))));
    // The song tree's root icon is checked at side 32 rather than the default 16.
    EXPECT_FALSE(isBlank(drawn(window.tvMp3List->topLevelItem(0)->icon(0), 32)));
}

TEST_F(WindowPicturesTest, TagPanelsShowADifferentPictureForEachTag) {
    // The built file carries an ID3v2 title frame and an ID3v1 tag, so both tag panels have
    // something to show.
    machine.writeFile("C:\\both.mp3", Mp3Builder()
                                          .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Both"))
                                          .frames(2)
                                          .id3v1("Both", "", "", "", "", 1, 8)
                                          .bytes());
    // The scripted prompt answers the open-file question with this path.
    prompts.answerFile("C:\\both.mp3");
    window.tagEditor().mnuOpen_Click();

    // Panels 2 and 3 must name the two tags before their pictures are compared.
    ASSERT_EQ(window.StatusBar1->text(2), "TAG");
    ASSERT_EQ(window.StatusBar1->text(3), "ID3v2");
    const auto picture = [this](int panel) {
        return window.StatusBar1->findChild<QLabel*>(
            QStringLiteral("StatusBar1.Panel%1.Picture").arg(panel));
    };
    const QImage v1 = picture(2)->pixmap().toImage();
    const QImage v2 = picture(3)->pixmap().toImage();
    EXPECT_FALSE(isBlank(v1));
    EXPECT_FALSE(isBlank(v2));
    EXPECT_NE(v1, v2);
}

TEST_F(WindowPicturesTest, FontsStayTheLayoutsOnlyTheMenusTakeTheDesktopFace) {
    // A window built without Form_Load keeps the fonts of its layout.
    const frmMain laidOut;
    EXPECT_EQ(laidOut.ListView2->font(), laidOut.font());
    EXPECT_EQ(laidOut.Frame2->font().family(), "MS Sans Serif");
    EXPECT_EQ(laidOut.Frame2->font().pointSizeF(), 8.25);
    // Start-up's language command (English here) gives the controls its face; the window keeps
    // its own.
    EXPECT_EQ(window.font().family(), "Times New Roman");
    EXPECT_EQ(window.font().pointSizeF(), 11.25);
    for (const QWidget* control :
         {static_cast<QWidget*>(window.ListView2), static_cast<QWidget*>(window.Frame2)}) {
        EXPECT_EQ(control->font().family(), "Times New Roman");
        EXPECT_EQ(control->font().pointSizeF(), 10);
    }
    // Menus follow the application's per-class fonts instead of the window's font.
    EXPECT_EQ(window.menuBar()->font(), QApplication::font("QMenuBar"));
    EXPECT_EQ(window.mnuMp3->font(), QApplication::font("QMenu"));
}
