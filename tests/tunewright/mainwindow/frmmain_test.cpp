/*
 * Checks the main window at start-up and on resize. The splash shows before the window, the
 * caption follows the tab, controls stand at fixed places, and a resized window is shared out by
 * fractions. The progress window is one shared instance. ShowOrder records top-level windows by
 * object name as their first Show events arrive. Each test builds a frmMain over a fixture machine
 * with scripted prompts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScreen>

#include "tests/support/machinefixture.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/library/controls/frmpbar.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

// Records the order in which top-level windows are first shown.
class ShowOrder : public QObject {
public:
    // Installed on the application, the filter sees events for every object; the destructor
    // removes it so no event reaches it once it is gone.
    ShowOrder() { qApp->installEventFilter(this); }
    ~ShowOrder() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only windows are recorded, each name once, so a window shown again keeps its first
        // place.
        if (e->type() == QEvent::Show && widget && widget->isWindow() &&
            !shown.contains(widget->objectName())) {
            shown.append(widget->objectName());
        }
        // Returning false lets every event go on to its target unchanged.
        return false;
    }
};

class FrmMainTest : public ::testing::Test {
protected:
    // These members are built before any window a test body makes, so the machine and prompts
    // outlive that window.
    MachineFixture machine;
    ScriptedPrompts prompts;
};

}  // namespace

TEST_F(FrmMainTest, StartsWithTheSplashThenShowsThePlayListTab) {
    ShowOrder order;
    frmMain window;
    window.Form_Load();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();

    EXPECT_EQ(order.shown.mid(0, 2), QStringList({"dlgTitle", "frmMain"}));
    // The splash is still a child of the window, found by name, but hidden once loading is done.
    EXPECT_FALSE(window.findChild<QWidget*>("dlgTitle")->isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.SSTab1->currentIndex(), frmMain::TabPlayList);
    EXPECT_EQ(window.windowTitle(), "Play List Edit");
    QStringList fields;
    for (int i = 0; i < window.Frame4->Combo2.at(0)->count(); ++i) {
        fields.append(window.Frame4->Combo2.at(0)->itemText(i));
    }
    EXPECT_EQ(fields, QStringList({"FileName", "Title", "Artist", "Album", "Comment", "Genre"}));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(FrmMainTest, CaptionFollowsTheTabOnView) {
    frmMain window;
    window.Form_Load();
    const QStringList captions = {"ID3 Editor", "Mp3 Finder", "Play List Edit"};
    // Tab 0 comes again at the end, to check that the caption comes back and does not just change
    // once.
    for (int tab : {0, 1, 2, 0}) {
        window.SSTab1->setCurrentIndex(tab);
        EXPECT_EQ(window.windowTitle(), captions.at(tab));
    }
}

TEST_F(FrmMainTest, ControlsStandWhereTheLayoutPutsThem) {
    frmMain window;
    const struct {
        const char* name;
        QRect place;
    } controls[] = {
        {"Frame2", {8, 24, 297, 201}},      {"Frame3", {312, 24, 425, 201}},
        {"tvDir", {8, 232, 297, 201}},      {"Frame4", {8, 32, 297, 417}},
        {"Frame1(0)", {8, 32, 177, 417}},   {"tvMp3List", {8, 16, 161, 369}},
        {"Frame1(1)", {192, 32, 577, 417}}, {"ListView2", {8, 16, 529, 369}},
    };
    for (const auto& c : controls) {
        auto* control = window.findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.place) << c.name;
    }
    EXPECT_EQ(window.ListView2->columnWidth(0), 47);
    EXPECT_EQ(window.ListView2->rows().columnCaptions(),
              QStringList({"#", "File Name", "Time", "Title", "Artist", "Album", "Genre", "Size"}));
    EXPECT_EQ(
        window.lvFindFile->rows().columnCaptions(),
        QStringList({"#", "Filename", "Time", "Title", "Artist", "Album", "Genre", "Filesize"}));
    EXPECT_EQ(window.LstV->rows().columnCaptions(), QStringList({"#", "File Name", "Size"}));
    QStringList buttons;
    for (QAction* a : window.Toolbar1->actions()) {
        buttons.append(a->text());
    }
    EXPECT_EQ(buttons, QStringList({"Open", "Save", "Add Files", "Option", "Treeview", "View"}));
    EXPECT_EQ(window.Toolbar1->actions().first()->toolTip(), "Open File");
    // Shown, the client area below the menu bar has the laid-out size.
    window.show();
    // The size is checked only after show, when the client area below the menu bar has been laid
    // out.
    EXPECT_EQ(window.centralWidget()->size(), QSize(742, 554));
}

TEST_F(FrmMainTest, ResizeSharesTheWindowOutAmongTheControls) {
    frmMain window;
    window.Form_Load();
    window.resize(1000, 700);
    QApplication::processEvents();
    const int w = window.centralWidget()->width();
    const int h = window.centralWidget()->height();

    // Each size is a fraction of the client area, cut down by int; for example, a client width of
    // 1000 gives the tab int(0.98 * 1000) = 980.
    EXPECT_EQ(window.SSTab1->size(), QSize(int(0.98 * w), int(0.8 * h)));
    EXPECT_EQ(window.ListView2->size(), QSize(int(0.65 * w), int(0.68 * h)));
    EXPECT_EQ(window.LstV->size(), QSize(int(0.55 * w), int(0.37 * h)));
    EXPECT_EQ(window.SSTab1->y(), window.CoolBar1->y() + window.CoolBar1->height());
    EXPECT_EQ(window.StatusBar1->geometry().bottom(), h - 1);
    // Panel 4 of the status bar gets a quarter of the bar's width.
    EXPECT_EQ(window.StatusBar1->panelWidth(4), window.StatusBar1->width() / 4);
    // Equal columns, then column 2 half the list.
    for (SongListView* list : {window.ListView2, window.lvFindFile}) {
        // Every column gets width / column count; for example, 8 columns over 650 pixels give 81
        // each. Column 1 is then set to half the list.
        const int share = list->width() / list->rows().columnCount();
        EXPECT_EQ(list->columnWidth(0), share) << list->objectName().toStdString();
        EXPECT_EQ(list->columnWidth(7), share) << list->objectName().toStdString();
    }
    for (SongListView* list : {window.ListView2, window.lvFindFile, window.LstV}) {
        EXPECT_EQ(list->columnWidth(1), list->width() / 2) << list->objectName().toStdString();
    }
}

TEST_F(FrmMainTest, ProgressWindowStandsAtItsPlaceWithAnEmptyLabel) {
    frmMain window;
    frmPBar& progress = window.progressWindow();
    // progressWindow returns the same object on every call.
    EXPECT_EQ(&progress, &window.progressWindow());
    EXPECT_EQ(progress.pos(), QPoint(372, 384));
    EXPECT_EQ(progress.Pbar->minimum(), 0);
    EXPECT_EQ(progress.Pbar->maximum(), 100);
    EXPECT_TRUE(progress.Label1->text().isEmpty());
}
