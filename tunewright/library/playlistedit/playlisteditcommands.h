#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "tunewright/library/controls/windowparts.h"
#include "tunewright/library/playlistedit/shufflegenerator.h"

// The commands that edit the play list ListView2 in place: the play-list toolbar, the Edit
// menu's "Delete item", "Remove select", "Select &All" and "Clear All", and the double click on
// a row. They change rows and the Removed flags of Songs; they write no file and show no
// message.
class PlayListEditCommands {
public:
    // The tag editor's commands that the toolbar's "Info" and "Update" run.
    struct EditorCommands {
        std::function<void()> fileinfo_Click;
        std::function<void()> UpdateTagFromForm;
    };

    // Connects the commands to the toolbar's buttons, the menu entries and the list.
    PlayListEditCommands(const WindowParts& parts, EditorCommands editor);
    PlayListEditCommands(const PlayListEditCommands&) = delete;
    PlayListEditCommands& operator=(const PlayListEditCommands&) = delete;

    // The button by its caption; a caption that names no command does nothing. The buttons
    // act on the play list whatever tab is on view.
    void Toolbar2_ButtonClick(const QString& name);
    void Play();
    void ListView2_DblClick();
    void Random();
    void MoveUp();
    void MoveDown();
    void RemoveAll();
    void removeall_Click();
    void mnuDeleteItem_Click();
    void remove_Click();
    void mnuAll_Click();

private:
    static constexpr int CurrentFilePanel = 1;
    static constexpr int V1FlagPanel = 2;
    void connectCommands();
    // The row that has the focus.
    std::optional<int> currentRow() const;
    // Gives the focus to the row at the position, or to the last row when the list is shorter.
    void focusRowAt(int position, bool select);
    void moveCurrentRow(int step);
    void SelectAllSongs();

    WindowParts parts_;
    EditorCommands editor_;
    ShuffleGenerator generator_;
};
