// The tag editor of the "ID3 Editor" tab: a song becomes the current one by a click on a row of
// the folder's files or of the play list, or through "&Open Mp3 File"; its tags fill the two
// columns and the status panels.
#include "platform/prompts.h"
#include "tunewright/library/frmmain.h"
#include "tunewright/library/rowkey.h"
#include "tunewright/library/toolbarpictures.h"
#include "tunewright/tageditor/frminfo.h"
#include "tunewright/tageditor/loadfiletags.h"
#include "tunewright/tageditor/tageditorcolumns.h"
#include "tunewright/tags/currenttag.h"

namespace {

// The status panels of the current file's ID3v1 and ID3v2 flags, each showing a picture and a
// text.
constexpr int V1FlagPanel = 2;
constexpr int V2FlagPanel = 3;

// Each command of the editor by the menu entry that runs it.
const QList<QPair<const char*, void (frmMain::*)()>> EditorCommands = {
    {"mnuOpen", &frmMain::mnuOpen_Click},         {"mnuUpdate", &frmMain::mnuUpdate_Click},
    {"mnuRemV1", &frmMain::mnuRemV1_Click},       {"mnuRemV2", &frmMain::mnuRemV2_Click},
    {"mnuV1toV2", &frmMain::mnuV1toV2_Click},     {"mnuV2ToV1", &frmMain::mnuV2ToV1_Click},
    {"mnuiPicture", &frmMain::mnuiPicture_Click}, {"mnuDPicture", &frmMain::mnuDPicture_Click},
    {"fileinfo", &frmMain::fileinfo_Click}};

// Both the list's table and its icon view are connected, so a click in either mode reaches the
// same handler with the clicked row number.
void onRowClick(SongListView* list, frmMain* window, void (frmMain::*handler)(int)) {
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(list->table()),
                                    static_cast<QAbstractItemView*>(list->icons())}) {
        QObject::connect(
            view, &QAbstractItemView::clicked, window,
            [window, handler](const QModelIndex& row) { (window->*handler)(row.row()); });
    }
}

}  // namespace

// Builds the editor columns over Frame2, Frame3 and Combo1, then connects row clicks, the frame
// button, the editor's menu entries and two buttons of the play-list toolbar.
void frmMain::connectTagEditor() {
    editor_ = new TagEditorColumns(Frame2, Frame3, Combo1, this);
    onRowClick(LstV, this, &frmMain::LstV_ItemClick);
    onRowClick(ListView2, this, &frmMain::ListView2_ItemClick);
    connect(editor_->cmdShowFrame, &QPushButton::clicked, this, &frmMain::cmdShowFrame_Click);
    for (const auto& [entry, handler] : EditorCommands) {
        connect(menuEntry(QLatin1String(entry)), &QAction::triggered, this, handler);
    }
    // The play-list toolbar runs the information window and the write-back too.
    connect(Toolbar2->findChild<QAction*>(QStringLiteral("Info")), &QAction::triggered, this,
            &frmMain::fileinfo_Click);
    connect(Toolbar2->findChild<QAction*>(QStringLiteral("Update")), &QAction::triggered, this,
            &frmMain::UpdateTagFromForm);
}

// The path is built from the listed folder and the row's file name; then the editor, the
// current-file panel and the tag flags are filled from it.
void frmMain::LstV_ItemClick(int row) {
    const QString path = LstVPath(row);
    LoadFileTags(*editor_, path);
    StatusBar1->setText(CurrentFilePanel, path);
    ShowTagStatus(path);
}

void frmMain::ListView2_ItemClick(int row) {
    const QString path = PathFromRowKey(ListView2->rows().key(row));
    LoadFileTags(*editor_, path);
    StatusBar1->setText(CurrentFilePanel, path);
    ShowTagStatus(path);
    // Unlike a folder row, a play-list row also passes the file's MPEG facts, in the play-list
    // style, to the information window.
    info().showInfo(path, ReadMpegInfo(path, MpegInfo::Style::PlayListRow));
}

void frmMain::mnuOpen_Click() {
    const std::optional<QString> path = platform::prompts().openFile(
        QStringLiteral("Open"), QStringLiteral("MP3 Files(*.mp3)|*.mp3"));
    // A cancelled prompt, an empty path or a path holding '?' loads nothing and leaves the tab as
    // it is.
    if (!path || path->isEmpty() || path->contains(u'?')) {
        return;
    }
    LoadFileTags(*editor_, *path);
    StatusBar1->setText(CurrentFilePanel, *path);
    ShowTagStatus(*path);
    // Only a file opened from the menu brings the editor tab forward; row clicks leave the current
    // tab unchanged.
    SSTab1->setCurrentIndex(TabEditor);
}

// Points the shared current tag at the path and sets each flag panel: a green "1" tile and "TAG",
// or no picture and "No TAG"; likewise a blue "2" tile and "ID3v2", or no picture and "No ID3".
void frmMain::ShowTagStatus(const QString& path) {
    clsID3MP3& tag = CurrentTag();
    tag.setFilename(path);
    const bool v1 = tag.HasTagType(ID3TT_ID3V1);
    StatusBar1->setPicture(V1FlagPanel,
                           v1 ? ToolbarPicture(QStringLiteral("1"), Qt::darkGreen) : QIcon());
    StatusBar1->setText(V1FlagPanel, v1 ? QStringLiteral("TAG") : QStringLiteral("No TAG"));
    const bool v2 = tag.HasTagType(ID3TT_ID3V2);
    StatusBar1->setPicture(V2FlagPanel,
                           v2 ? ToolbarPicture(QStringLiteral("2"), Qt::darkBlue) : QIcon());
    StatusBar1->setText(V2FlagPanel, v2 ? QStringLiteral("ID3v2") : QStringLiteral("No ID3"));
}

// Blanks both tag columns, the picture and the two flag pictures. The flag texts and the
// current-file panel keep their last values.
void frmMain::emptyTagEditor() {
    editor_->emptyColumn(TagEditorColumns::V1);
    editor_->emptyColumn(TagEditorColumns::V2);
    editor_->Image1->setPicture({});
    StatusBar1->setPicture(V1FlagPanel, QIcon());
    StatusBar1->setPicture(V2FlagPanel, QIcon());
}
