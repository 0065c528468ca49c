// The PC folder browser of the "ID3 Editor" tab: drives and folders in tvDir, the MP3 files of
// the folder clicked last in LstV. Drives, folders and files come from the platform's drive map
// and folder listings; no hidden list boxes stand between.
#include "tunewright/device/devicedrive.h"
#include "tunewright/library/browser/drivelist.h"
#include "tunewright/library/browser/folderfiles.h"
#include "tunewright/library/browser/foldernodes.h"
#include "tunewright/library/browser/subfolder.h"
#include "tunewright/library/controls/busypointer.h"
#include "tunewright/library/songs/opensongfile.h"
#include "tunewright/mainwindow/frmmain.h"
#include "tunewright/tageditor/tageditorcommands.h"

namespace {
constexpr int ClosedFolder = 1;
constexpr int OpenFolder = 2;
constexpr int NameItem = 1;
}  // namespace

void frmMain::connectFolderBrowser() {
    connect(tvDir, &QTreeWidget::itemExpanded, this, &frmMain::tvDir_Expand);
    connect(tvDir, &QTreeWidget::itemExpanded, this, &FolderNodes::showState);
    connect(tvDir, &QTreeWidget::itemCollapsed, this, &FolderNodes::showState);
    connect(tvDir, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { tvDir_NodeClick(node); });
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(LstV->table()),
                                    static_cast<QAbstractItemView*>(LstV->icons())}) {
        connect(view, &QAbstractItemView::doubleClicked, this, &frmMain::LstV_DblClick);
    }
}

QString frmMain::LstVPath(int row) const {
    return PathInFolder(listedFolder_, LstV->rows().subItem(row, NameItem));
}

void frmMain::FillDriveTree() {
    tvDir->clear();
    lastClickedNode_ = nullptr;
    // Every drive offers to be expanded, whether it holds folders or not.
    for (const QString& entry : DriveListEntries()) {
        const QString key = entry.left(2) + u'\\';
        QTreeWidgetItem* drive = FolderNodes::addDrive(
            tvDir, key, entry,
            PlayerDriveKnown() && key.compare(DeviceDrive, Qt::CaseInsensitive) == 0);
        FolderNodes::setPictures(drive, {ClosedFolder, OpenFolder, 0});
        FolderNodes::addPlaceholder(drive);
    }
}

void frmMain::tvDir_Expand(QTreeWidgetItem* node) {
    const BusyPointer busy;
    if (!FolderNodes::isUnread(node)) {
        return;
    }
    // The folders are read before the tree changes, so a folder that cannot be read (a drive
    // without its medium) leaves no half-filled node: its expander stays for another try.
    const std::optional<QList<SubFolder>> folders = ReadSubFolders(FolderNodes::key(node));
    if (!folders) {
        tvDir->collapseItem(node);
        return;
    }
    delete node->takeChild(0);
    for (const SubFolder& folder : *folders) {
        QTreeWidgetItem* child = FolderNodes::addFolder(node, folder.key, folder.name);
        FolderNodes::setPictures(child, {ClosedFolder, 0, folder.hasContent ? OpenFolder : 0});
        if (folder.hasContent) {
            FolderNodes::addPlaceholder(child);
        }
    }
}

void frmMain::tvDir_NodeClick(QTreeWidgetItem* node) {
    if (FolderNodes::key(node).isEmpty()) {
        return;
    }
    FolderNodes::Pictures chosen = FolderNodes::pictures(node);
    chosen.picture = chosen.open = OpenFolder;
    FolderNodes::setPictures(node, chosen);
    // The node clicked last is held as the node, not by its place in the tree, which moves
    // whenever an expansion above it drops a placeholder.
    if (lastClickedNode_ && lastClickedNode_ != node) {
        FolderNodes::Pictures left = FolderNodes::pictures(lastClickedNode_);
        left.picture = left.open = ClosedFolder;
        FolderNodes::setPictures(lastClickedNode_, left);
    }
    lastClickedNode_ = node;
    FillFileList();
}

void frmMain::FillFileList() {
    // Window messages run while the files are listed. A click meanwhile waits for the listing
    // to end; then the node selected by then is listed, so rows of two folders never mix.
    if (listingFiles_) {
        listAgain_ = true;
        return;
    }
    listingFiles_ = true;
    do {
        listAgain_ = false;
        const QTreeWidgetItem* node = tvDir->currentItem();
        const QString key = node ? FolderNodes::key(node) : QString();
        if (key.isEmpty()) {
            break;
        }
        const BusyPointer busy;
        listedFolder_ = FolderOfKey(key);
        LstV->rows().clear();
        endCurrentSong();
        ListMp3Files(LstV->rows(), listedFolder_);
    } while (listAgain_);
    listingFiles_ = false;
}

void frmMain::endCurrentSong() {
    // No song is current once a folder is listed, so no later command can write into the song
    // that the panels named, nor the editor's boxes into another song.
    for (int panel = 1; panel <= 3; ++panel) {
        StatusBar1->setText(panel, QString());
    }
    tagEditor_->emptyTagEditor();
}

void frmMain::LstV_DblClick() {
    // The row's click has just made its song the current one, in status panel 1.
    const QString path = StatusBar1->text(1);
    if (!path.isEmpty()) {
        OpenSongFile(path);
    }
}
