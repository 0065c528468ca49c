#pragma once

#include <span>

// The four lists and trees whose right mouse button shows the "&Edit" menu as a popup.
enum class PopupSource { PlayList, FolderFiles, FindResults, SongTree };

// How a press on one of them switches an entry of the "&Edit" menu.
struct PopupSwitch {
    enum State { Off, On, OnWithCurrentSong };
    const char* entry;
    State state;
    bool anyButton = false;  // at any mouse button, not only the right one
};

// The entries a press on the source switches; those it does not name keep their state.
std::span<const PopupSwitch> PopupSwitches(PopupSource source);
