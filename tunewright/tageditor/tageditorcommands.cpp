// The tag editor of the "ID3 Editor" tab: a song becomes the current one by a click on a row of
// the folder's files or of the play list, or through "&Open Mp3 File"; its tags fill the two
// columns and the status panels.
#include <QAction>
#include <QPushButton>
#include <QTabWidget>

#include "platform/prompts/prompts.h"
#include "tunewright/library/controls/statuspanels.h"
#include "tunewright/library/controls/windowpictures.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/library/songs/songlistview.h"
#include "tunewright/tageditor/frminfo.h"
#include "tunewright/tageditor/loadfiletags.h"
#include "tunewright/tageditor/tageditorcolumns.h"
#include "tunewright/tageditor/tageditorcommands.h"
#include "tunewright/tags/currenttag.h"

namespace {

// Status bar panels that show whether the current song has each tag, as a picture and a text;
// panel 1 holds the path.
constexpr int V1FlagPanel = 2;
constexpr int V2FlagPanel = 3;

using Command = void (TagEditorCommands::*)();

// Each command of the editor by the menu entry that runs it.
const QList<QPair<const char*, Command>> EditorCommands = {
    {"mnuOpen", &TagEditorCommands::mnuOpen_Click},
    {"mnuUpdate", &TagEditorCommands::mnuUpdate_Click},
    {"mnuRemV1", &TagEditorCommands::mnuRemV1_Click},
    {"mnuRemV2", &TagEditorCommands::mnuRemV2_Click},
    {"mnuV1toV2", &TagEditorCommands::mnuV1toV2_Click},
    {"mnuV2ToV1", &TagEditorCommands::mnuV2ToV1_Click},
    {"mnuiPicture", &TagEditorCommands::mnuiPicture_Click},
    {"mnuDPicture", &TagEditorCommands::mnuDPicture_Click},
    {"fileinfo", &TagEditorCommands::fileinfo_Click}};

// The handler is a member pointer called on commands. The context object receives the connection,
// so Qt drops the connection when that object is destroyed.
void onRowClick(SongListView* list, QObject* context, TagEditorCommands* commands,
                void (TagEditorCommands::*handler)(int)) {
    QObject::connect(list, &SongListView::itemClick, context,
                     [commands, handler](int row) { (commands->*handler)(row); });
}

// Same pattern as onRowClick, for a menu entry's triggered signal.
void onTriggered(QAction* entry, QObject* context, TagEditorCommands* commands, Command handler) {
    QObject::connect(entry, &QAction::triggered, context,
                     [commands, handler] { (commands->*handler)(); });
}

}  // namespace

TagEditorCommands::TagEditorCommands(const WindowParts& parts, QGroupBox* Frame2, QGroupBox* Frame3,
                                     QComboBox* Combo1)
    : parts_(parts), editor_(new TagEditorColumns(Frame2, Frame3, Combo1, parts.window)) {
    QObject* context = parts_.window;
    onRowClick(parts_.LstV, context, this, &TagEditorCommands::LstV_ItemClick);
    onRowClick(parts_.ListView2, context, this, &TagEditorCommands::ListView2_ItemClick);
    QObject::connect(editor_->cmdShowFrame, &QPushButton::clicked, context,
                     [this] { cmdShowFrame_Click(); });
    // Each menu entry is looked up by its object name from EditorCommands, and its handler is
    // connected to it.
    for (const auto& [entry, handler] : EditorCommands) {
        onTriggered(parts_.menuEntry(QLatin1String(entry)), context, this, handler);
    }
}

void TagEditorCommands::LstV_ItemClick(int row) {
    // The order matters: the boxes are filled, then panel 1 gets the path that Update, Remove and
    // file info later read as the current song, and only then are the tag panels refreshed.
    const QString path = parts_.LstVPath(row);
    LoadFileTags(*editor_, path);
    parts_.StatusBar1->setText(CurrentFilePanel, path);
    ShowTagStatus(path);
}

void TagEditorCommands::ListView2_ItemClick(int row) {
    // The path comes from the play list row's key. This handler also shows the song's MPEG facts
    // in the information window, which info() creates on first use.
    const QString path = PathFromRowKey(parts_.ListView2->rows().key(row));
    LoadFileTags(*editor_, path);
    parts_.StatusBar1->setText(CurrentFilePanel, path);
    ShowTagStatus(path);
    info().showInfo(path, ReadMpegInfo(path, MpegInfo::Style::PlayListRow));
}

void TagEditorCommands::mnuOpen_Click() {
    const std::optional<QString> path = platform::prompts().openFile(
        QStringLiteral("Open"), QStringLiteral("MP3 Files(*.mp3)|*.mp3"));
    // A cancelled prompt, an empty path or a path containing '?' returns with the editor, panels
    // and tab unchanged.
    if (!path || path->isEmpty() || path->contains(u'?')) {
        return;
    }
    LoadFileTags(*editor_, *path);
    parts_.StatusBar1->setText(CurrentFilePanel, *path);
    ShowTagStatus(*path);
    // Only a song opened through the menu switches to the editor tab; a row click leaves the tab
    // as it is.
    parts_.SSTab1->setCurrentIndex(TabEditor);
}

void TagEditorCommands::ShowTagStatus(const QString& path) {
    // setFilename reloads the shared tag object from the path. HasTagType then decides each
    // panel's picture and text, so a path that does not open gives the "No TAG" and "No ID3"
    // texts.
    clsID3MP3& tag = CurrentTag();
    tag.setFilename(path);
    const bool v1 = tag.HasTagType(ID3TT_ID3V1);
    parts_.StatusBar1->setPicture(V1FlagPanel, v1 ? TagPicture(1) : QIcon());
    parts_.StatusBar1->setText(V1FlagPanel, v1 ? QStringLiteral("TAG") : QStringLiteral("No TAG"));
    const bool v2 = tag.HasTagType(ID3TT_ID3V2);
    parts_.StatusBar1->setPicture(V2FlagPanel, v2 ? TagPicture(2) : QIcon());
    parts_.StatusBar1->setText(V2FlagPanel,
                               v2 ? QStringLiteral("ID3v2") : QStringLiteral("No ID3"));
}

// Only the panel pictures are cleared here; the panels' texts, including the path in panel 1, stay
// as they were.
void TagEditorCommands::emptyTagEditor() {
    editor_->emptyColumn(TagEditorColumns::V1);
    editor_->emptyColumn(TagEditorColumns::V2);
    editor_->Image1->setPicture({});
    parts_.StatusBar1->setPicture(V1FlagPanel, QIcon());
    parts_.StatusBar1->setPicture(V2FlagPanel, QIcon());
}
