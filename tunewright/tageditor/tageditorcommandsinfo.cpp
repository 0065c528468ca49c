// More about a song than the editor's boxes: its ID3v2 frames and its MPEG facts.
#include "tunewright/library/controls/statuspanels.h"
#include "tunewright/tageditor/frmframeview.h"
#include "tunewright/tageditor/frminfo.h"
#include "tunewright/tageditor/tageditorcommands.h"
#include "tunewright/tags/currenttag.h"

frmframeview& TagEditorCommands::frameView() {
    if (!frameView_) {
        frameView_ = new frmframeview(parts_.window);
    }
    return *frameView_;
}

frminfo& TagEditorCommands::info() {
    if (!info_) {
        info_ = new frminfo(parts_.window);
    }
    return *info_;
}

void TagEditorCommands::cmdShowFrame_Click() {
    frmframeview& viewer = frameView();
    viewer.show();
    viewer.raise();
    viewer.clearFrames();
    // The frames are those of the file selected in the folder's list.
    const QItemSelectionModel* selection = parts_.LstV->table()->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (!current.isValid() || !selection->isRowSelected(current.row())) {
        return;
    }
    clsID3MP3& tag = CurrentTag();
    tag.setFilename(parts_.LstVPath(current.row()));
    viewer.listFrames(tag.colFrames());
}

void TagEditorCommands::fileinfo_Click() {
    const QString path = parts_.StatusBar1->text(CurrentFilePanel);
    if (path.isEmpty()) {
        return;
    }
    frminfo& window = info();
    window.showInfo(path, ReadMpegInfo(path, MpegInfo::Style::Window));
    window.exec();
}
