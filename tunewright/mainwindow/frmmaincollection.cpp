#include "platform/files/commandfacts.h"
#include "platform/prompts/prompts.h"
#include "tunewright/library/collection/songcollection.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/library/songs/songsleftout.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

// The play list after adding shows every song whose file is there, as the title grouping's
// "AllFiles" node lists them, whichever grouping the tree shows.
const SongTreeNode AllFilesByTitle{SongTreeNode::Grouping::Title, SongTreeNode::Role::AllFiles,
                                   QStringLiteral("AllFiles")};

}  // namespace

void frmMain::connectSongCollection() {
    mnuSubSearch = new QAction(QStringLiteral("Sub Dir Search"), this);
    mnuSubSearch->setObjectName(QStringLiteral("mnuSubSearch"));
    mnuSubSearch->setCheckable(true);
    mnuSubSearch->setChecked(true);
    connect(Frame4->Change, &QPushButton::clicked, this, &frmMain::Change_Click);
}

dlgDFiles& frmMain::DFiles() {
    if (!dFiles_) {
        dFiles_ = std::make_unique<dlgDFiles>([this]() -> frmPBar& { return progressWindow(); },
                                              [this](int mode) { TreeViewMp3List(mode); });
    }
    return *dFiles_;
}

void frmMain::AddMp3Files() {
    const QStringList picked =
        platform::prompts().openFiles(QString(), QStringLiteral("Mp3 Files|*.MP3"));
    // What adding learns of the files serves the play list too.
    const platform::files::CommandFacts facts;
    const int leftOut = AddPickedFiles(picked);
    SSTab1->setCurrentIndex(TabPlayList);
    expandSongTreeRoot();
    fillPlayList(AllFilesByTitle);
    TellSongsLeftOut(leftOut);
}

void frmMain::AddMp3Folder() {
    const std::optional<QString> folder = platform::prompts().pickFolder(QString());
    // What the walk learns of the files serves the play list too.
    const platform::files::CommandFacts facts;
    if (folder) {
        FolderWalker& walker = DFiles().walker();
        if (mnuSubSearch->isChecked()) {
            walker.setStartFolder(*folder);
            walker.setSubFolders(true);
        } else {
            walker.setFolders({*folder});
        }
        DFiles().OKClk();
    }
    if (SSTab1->currentIndex() == TabPlayList && Songs.record(1).isUsed()) {
        expandSongTreeRoot();
        fillPlayList(AllFilesByTitle);
    }
    SSTab1->setCurrentIndex(TabPlayList);
}

void frmMain::Change_Click() {
    AddMp3Folder();
}
