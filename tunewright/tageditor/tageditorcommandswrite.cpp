// Writing the editor's columns back into the current song, and removing its tags.
#include "platform/files/winfiles.h"
#include "platform/prompts/prompts.h"
#include "tunewright/library/controls/statuspanels.h"
#include "tunewright/tageditor/removetag.h"
#include "tunewright/tageditor/tageditorcommands.h"
#include "tunewright/tageditor/tagwriteback.h"

void TagEditorCommands::mnuUpdate_Click() {
    UpdateTagFromForm();
}

void TagEditorCommands::UpdateTagFromForm() {
    // Only the song the panel names: none once another folder was listed.
    const QString path = parts_.StatusBar1->text(CurrentFilePanel);
    // An empty panel, or a file no longer found at the path, stops the update without any message.
    if (path.isEmpty() || !platform::files::exists(path)) {
        return;
    }
    // Every failure line is shown together in one message beneath the path; nothing is shown when
    // both tags were handled.
    const QStringList failures = WriteColumnsToFile(*editor_, path);
    if (!failures.isEmpty()) {
        platform::prompts().message(path + u'\n' + failures.join(u'\n'), QStringLiteral("Update"),
                                    platform::Prompts::Buttons::Ok,
                                    platform::Prompts::Icon::Exclamation);
    }
}

void TagEditorCommands::mnuRemV1_Click() {
    RemoveTags(ID3TT_ID3V1);
}

void TagEditorCommands::mnuRemV2_Click() {
    RemoveTags(ID3TT_ID3V2);
}

// Unlike Update, a path containing '?' is also refused. A message appears only when the removal
// succeeds; a failed removal stays silent.
void TagEditorCommands::RemoveTags(qint32 tagType) {
    const QString path = parts_.StatusBar1->text(CurrentFilePanel);
    if (path.contains(u'?') || !platform::files::exists(path)) {
        return;
    }
    if (RemoveTag(path, ID3_TagType(tagType))) {
        platform::prompts().message(path + QStringLiteral(" Tag Removed"),
                                    QStringLiteral("Remove Tag"), platform::Prompts::Buttons::Ok,
                                    platform::Prompts::Icon::None);
    }
}
