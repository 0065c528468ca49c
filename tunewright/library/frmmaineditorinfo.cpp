// More about a song than the editor's boxes: its ID3v2 frames and its MPEG facts.
#include "tunewright/library/frmframeview.h"
#include "tunewright/library/frmmain.h"
#include "tunewright/tageditor/frminfo.h"
#include "tunewright/tags/currenttag.h"

frmframeview& frmMain::frameView() {
    if (!frameView_) {
        frameView_ = new frmframeview(this);
    }
    return *frameView_;
}

frminfo& frmMain::info() {
    if (!info_) {
        info_ = new frminfo(this);
    }
    return *info_;
}

void frmMain::cmdShowFrame_Click() {
    frmframeview& viewer = frameView();
    viewer.show();
    viewer.raise();
    viewer.clearFrames();
    // The frames are those of the file selected in the folder's list.
    const QItemSelectionModel* selection = LstV->table()->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (!current.isValid() || !selection->isRowSelected(current.row())) {
        return;
    }
    clsID3MP3& tag = CurrentTag();
    tag.setFilename(LstVPath(current.row()));
    viewer.listFrames(tag.colFrames());
}

void frmMain::fileinfo_Click() {
    const QString path = StatusBar1->text(CurrentFilePanel);
    if (path.isEmpty()) {
        return;
    }
    frminfo& window = info();
    window.showInfo(path, ReadMpegInfo(path, MpegInfo::Style::Window));
    window.exec();
}
