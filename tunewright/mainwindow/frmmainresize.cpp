#include "tunewright/library/controls/laidoutplaces.h"
#include "tunewright/library/songs/listpanels.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

// A share of the window's inner size, as the resize rule gives it.
int share(double fraction, int size) {
    return static_cast<int>(fraction * size);
}

}  // namespace

// Qt hides the pages of the tabs not on view itself, so no control has to be moved off-screen
// and back around the resize. The rule sizes the controls' places; each container then shows
// its controls inside its contents area (LaidOutPlaces).
void frmMain::Form_Resize() {
    const int w = client_->width();
    const int h = client_->height();
    LaidOutPlaces& places = *places_;
    SSTab1->hide();
    places.resize(SSTab1, share(0.98, w), share(0.8, h));
    places.setWidth(Frame3, share(0.55, w));
    places.setWidth(lvFindFile, share(0.54, w));
    places.resize(Frame1_1, share(0.7, w), share(0.72, h));
    places.resize(Frame1_0, share(0.7, w), share(0.72, h));
    places.resize(ListView2, share(0.65, w), share(0.68, h));
    places.setHeight(tvMp3List, share(0.68, h));
    places.setHeight(tvDir, share(0.37, h));
    places.resize(LstV, share(0.55, w), share(0.37, h));
    places.setWidth(CoolBar1, share(0.98, w));
    places.setHeight(Frame4, share(0.7, h));
    places.setHeight(lvFindFile, share(0.68, h));
    // The lists' widths are those of the rule: a tab not on view shows its controls at their
    // places only when it comes to view.
    FitColumnWidths(*ListView2, places.place(ListView2).width());
    FitColumnWidths(*lvFindFile, places.place(lvFindFile).width());
    SSTab1->show();
    // The bar keeps the height of its place: while the window shrinks its old place may lie
    // below the new bottom, where the bar is shown cut to nothing for a moment.
    const int statusHeight = places.place(StatusBar1).height();
    places.setPlace(StatusBar1, {0, h - statusHeight, w, statusHeight});
    StatusBar1->setPanelWidth(4, StatusBar1->width() / 4);
    for (SongListView* list : {ListView2, lvFindFile, LstV}) {
        list->setColumnWidth(1, places.place(list).width() / 2);
    }
    places.move(SSTab1, places.place(SSTab1).x(), CoolBar1->y() + CoolBar1->height());
}
