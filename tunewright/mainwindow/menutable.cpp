/*
 * Holds the main window's menu tree as one flat table that buildMenus reads in order, with depths
 * marking the nesting. The names here are the keys other code looks entries up by (PlayerEntries,
 * SortEntries, the toolbar's commands), so renaming one means renaming it there too.
 */
#include "tunewright/mainwindow/menutable.h"

namespace {

// Named so the positional checkable and checked fields read plainly in the rows below.
constexpr bool Checkable = true;
constexpr bool Checked = true;

// Fields go depth, name, caption, shortcut, checkable, checked; omitted ones default to empty,
// false, false. Each row followed by a deeper one becomes a submenu: File, Sync files, Edit, Add
// files, Options, Sort, Tag Edit, Language and Help.
const MenuEntry Entries[] = {
    {0, "mnuFile", "&File"},
    {1, "mnuOpen", "&Open Mp3 File", "Ctrl+O"},
    {1, "mnuPlist", "open play&List", "Ctrl+L"},
    {1, "mnuSave", "&Save Playlist", "Ctrl+S"},
    {1, "mnuSyncFiles", "Sync files..."},
    {2, "mnuSyncMp3Files", "my Mp3 files"},
    {2, "mnuSyncDocFiles", "my Documents"},
    {2, "mnuSyncFavFiles", "my Favorites"},
    {1, "sp1", "-"},
    {1, "mnuExit", "e&Xit", "Ctrl+X"},
    {0, "mnuMp3", "&Edit"},
    {1, "mnuiPicture", "inser &Picture", "Ctrl+P"},
    {1, "mnuDPicture", "&Delete picture"},
    {1, "sp21", "-"},
    {1, "mnuAddFiles", "Add files"},
    {2, "mnuAddMp3Files", "add Files"},
    {2, "mnuAddMp3Dir", "add Directoy"},
    {1, "mnuDeleteItem", "Delete item", "Del"},
    {1, "remove", "Remove select", "Ctrl+R"},
    {1, "mnuAll", "Select &All", "Ctrl+A"},
    {1, "removeall", "Clear All", "Ctrl+C"},
    {1, "sp2", "-"},
    {1, "mnuDeleteSelectFile", "Delete select file", "Ctrl+D"},
    {1, "mnuTransfer2disk", "&Transfer to disk", "Ctrl+T"},
    {1, "mnuMove2Disk", "&Move to disk", "Ctrl+M"},
    {1, "sp3", "-"},
    {1, "mnuV1toV2", "Copy V1 Tag to V2"},
    {1, "mnuV2ToV1", "Copy V2 Tag to V1"},
    {1, "mnuRemV1", "Remove V1 Tags"},
    {1, "mnuRemV2", "Remove V2 Tags"},
    {1, "mnuUpdate", "Update"},
    {1, "sp41", "-"},
    {1, "fileinfo", "File Info", "Ctrl+I"},
    {0, "mnuOption", "&Options"},
    {1, "mnuSubSearch", "Sub Dir Search", "", Checkable, Checked},
    {1, "mnuSort", "Sort"},
    {2, "mnuNumber", "By Number", "", Checkable, Checked},
    {2, "mnuFilename", "By File Name", "", Checkable},
    {2, "mnuTitle", "By Title", "", Checkable},
    {2, "mnuArtist", "By Artist", "", Checkable},
    {2, "mnuAlbum", "By Album", "", Checkable},
    {2, "mnuGenre", "By Genre", "", Checkable},
    {2, "mnuSize", "By Size", "", Checkable},
    {1, "mnuColumn", "Simple Column"},
    {1, "mnuTagEdit", "Tag Edit"},
    {2, "mnuAutoupdate", "Auto Update", "", Checkable},
    {2, "sp4", "-"},
    {1, "sp6", "-"},
    {1, "mnuMoreOptions", "more Options..."},
    {1, "mnuSaveSetting", "save Setting"},
    {0, "mnuCharactor", "&Language"},
    {1, "mnuEnglish", "English", "", Checkable},
    {1, "mnuJapan", "Japan", "", Checkable},
    {1, "mnuBig5", "Chinese Big5", "", Checkable},
    {1, "mnuGB", "Chinese GB", "", Checkable},
    {1, "mnuCustom", "Custom...", "", Checkable},
    {0, "mnuHelp", "&Help"},
    {1, "mnuHelpContents", "Contents", "F1"},
    {1, "mnuHelpIndex", "Index"},
    {1, "sp7", "-"},
    {1, "mnuAbout", "&About"},
};

}  // namespace

// Returns a view of a static array, valid for the whole run.
std::span<const MenuEntry> MainMenuTree() {
    return Entries;
}
