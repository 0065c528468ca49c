#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "tunewright/library/songs/songlistview.h"

namespace {

using Mode = SongListView::Mode;

// A play list of three rows with a picture, on screen.
class ViewModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        QPixmap picture(32, 32);
        picture.fill(Qt::darkBlue);
        for (int row = 0; row < 3; ++row) {
            list.rows().addRow(QStringLiteral("%1C:\\song %1.mp3").arg(row), QString::number(row));
            list.rows().setSubItem(row, 1, QStringLiteral("song %1.mp3").arg(row));
        }
        list.rows().setRowDecoration(QIcon(picture));
        list.resize(600, 300);
        list.show();
    }
    // Where the view shows the row, after the mode is set.
    QRect shown(Mode mode, int row) {
        list.setMode(mode);
        QApplication::processEvents();
        return list.icons()->visualRect(list.rows().index(row, 1));
    }

    SongListView list{QStringLiteral("ListView2"), {"#", "File Name"}, nullptr};
};

}  // namespace

TEST_F(ViewModesTest, EachIconModeLooksItsOwnWay) {
    const int line = list.icons()->fontMetrics().height();
    // Large pictures with the name below, side by side.
    EXPECT_GE(shown(Mode::LargeIcon, 0).height(), 32 + line);
    EXPECT_EQ(shown(Mode::LargeIcon, 1).top(), shown(Mode::LargeIcon, 0).top());
    // Small pictures with the name beside, side by side in equal cells.
    EXPECT_LT(shown(Mode::SmallIcon, 0).height(), 32);
    EXPECT_EQ(shown(Mode::SmallIcon, 1).top(), shown(Mode::SmallIcon, 0).top());
    EXPECT_EQ(shown(Mode::SmallIcon, 2).left() - shown(Mode::SmallIcon, 1).left(),
              shown(Mode::SmallIcon, 1).left() - shown(Mode::SmallIcon, 0).left());
    // A column of small pictures with their names.
    EXPECT_LT(shown(Mode::List, 0).height(), 32);
    EXPECT_EQ(shown(Mode::List, 1).left(), shown(Mode::List, 0).left());
    EXPECT_GT(shown(Mode::List, 1).top(), shown(Mode::List, 0).top());
}
