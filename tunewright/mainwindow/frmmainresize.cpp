#include "tunewright/library/songs/listpanels.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

// A share of the window's inner size, as the resize rule gives it.
int share(double fraction, int size) {
    return static_cast<int>(fraction * size);
}

void setWidth(QWidget* control, int width) {
    control->resize(width, control->height());
}
void setHeight(QWidget* control, int height) {
    control->resize(control->width(), height);
}

}  // namespace

// Qt hides the pages of the tabs not on view itself, so no control has to be moved off-screen
// and back around the resize.
void frmMain::Form_Resize() {
    const int w = client_->width();
    const int h = client_->height();
    SSTab1->hide();
    SSTab1->resize(share(0.98, w), share(0.8, h));
    setWidth(Frame3, share(0.55, w));
    setWidth(lvFindFile, share(0.54, w));
    Frame1_1->resize(share(0.7, w), share(0.72, h));
    Frame1_0->resize(share(0.7, w), share(0.72, h));
    ListView2->resize(share(0.65, w), share(0.68, h));
    setHeight(tvMp3List, share(0.68, h));
    setHeight(tvDir, share(0.37, h));
    LstV->resize(share(0.55, w), share(0.37, h));
    setWidth(CoolBar1, share(0.98, w));
    setHeight(Frame4, share(0.7, h));
    setHeight(lvFindFile, share(0.68, h));
    FitColumnWidths(*ListView2);
    FitColumnWidths(*lvFindFile);
    SSTab1->show();
    StatusBar1->setGeometry(0, h - StatusBar1->height(), w, StatusBar1->height());
    StatusBar1->setPanelWidth(4, StatusBar1->width() / 4);
    for (SongListView* list : {ListView2, lvFindFile, LstV}) {
        list->setColumnWidth(1, list->width() / 2);
    }
    SSTab1->move(SSTab1->x(), CoolBar1->y() + CoolBar1->height());
}
