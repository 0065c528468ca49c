/*
 * Opens the Edit menu as a context menu over the play list, folder files, find results and song
 * tree, first switching its entries on or off for the list pressed. One MouseDownFilter per list,
 * owned by the window, reports every press on that list's surfaces to EditMenuPopup.
 */
#include <QMenu>

#include "tunewright/mainwindow/frmmain.h"
#include "tunewright/mainwindow/mousedownfilter.h"

void frmMain::connectPopups() {
    const struct {
        PopupSource source;
        QList<QWidget*> surfaces;
    } lists[] = {
        {PopupSource::PlayList, {ListView2->table()->viewport(), ListView2->icons()->viewport()}},
        {PopupSource::FolderFiles, {LstV->table()->viewport(), LstV->icons()->viewport()}},
        {PopupSource::FindResults,
         {lvFindFile->table()->viewport(), lvFindFile->icons()->viewport()}},
        {PopupSource::SongTree, {tvMp3List->viewport()}},
    };
    for (const auto& list : lists) {
        const PopupSource source = list.source;
        auto* filter =
            new MouseDownFilter(this, [this, source](Qt::MouseButton button, const QPoint& at) {
                EditMenuPopup(source, button, at);
            });
        for (QWidget* surface : list.surfaces) {
            filter->watch(surface);
        }
    }
}

void frmMain::EditMenuPopup(PopupSource source, Qt::MouseButton button, const QPoint& at) {
    const bool right = button == Qt::RightButton;
    const bool songIsCurrent = !StatusBar1->text(1).isEmpty();
    for (const PopupSwitch& change : PopupSwitches(source)) {
        // Any press applies the switches marked anyButton; only a right press applies the rest. A
        // switch whose condition fails turns its entry off, so OnWithCurrentSong stays off while
        // status panel 1 is empty.
        if (right || change.anyButton) {
            menuEntry(QLatin1String(change.entry))
                ->setEnabled(change.state == PopupSwitch::On ||
                             (change.state == PopupSwitch::OnWithCurrentSong && songIsCurrent));
        }
    }
    if (right && popupAllowed(source)) {
        mnuMp3->popup(at);
    }
}

bool frmMain::popupAllowed(PopupSource source) const {
    switch (source) {
        case PopupSource::PlayList:
            return ListView2->rows().count() > 0;
        case PopupSource::FolderFiles:
            return true;
        case PopupSource::FindResults:
            return lvFindFile->rows().count() > 0;
        case PopupSource::SongTree:
            // SelectedNodeIndex is 2 or more only after tvMp3List_Click has recorded a child of
            // the root.
            return SelectedNodeIndex > 1;
    }
    return false;
}
