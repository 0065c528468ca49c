// The Edit menu's changes to the editor's boxes: the copies between the columns and the
// picture. No file changes until "Update".
#include "platform/files/winfiles.h"
#include "platform/prompts/prompts.h"
#include "tunewright/library/controls/statuspanels.h"
#include "tunewright/tageditor/copytags.h"
#include "tunewright/tageditor/tageditorcolumns.h"
#include "tunewright/tageditor/tageditorcommands.h"

void TagEditorCommands::mnuV1toV2_Click() {
    CopyTagV1ToV2(*editor_);
}

void TagEditorCommands::mnuV2ToV1_Click() {
    CopyTagV2ToV1(*editor_);
}

void TagEditorCommands::mnuiPicture_Click() {
    if (!platform::files::exists(parts_.StatusBar1->text(CurrentFilePanel))) {
        return;
    }
    const std::optional<QString> chosen = platform::prompts().openFile(
        QStringLiteral("Open"), QStringLiteral("Picture Files(*.bmp;*.jpg)|*.bmp;*.jpg"));
    const std::optional<QString> host =
        chosen && !chosen->isEmpty() ? platform::files::hostPath(*chosen) : std::nullopt;
    if (!host) {
        return;
    }
    // A file that is no picture leaves the box as it was.
    const platform::Picture picture = platform::Picture::fromFile(*host);
    if (!picture.isNull()) {
        editor_->Image1->changePicture(picture);
    }
}

void TagEditorCommands::mnuDPicture_Click() {
    editor_->Image1->changePicture({});
}
