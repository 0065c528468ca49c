#pragma once

#include <span>

// One entry of the main window's menu tree. The entries come in the order the menus show them;
// an entry followed by deeper ones opens a submenu holding them.
struct MenuEntry {
    int depth;            // 0 for a menu of the menu bar
    const char* name;     // the entry's name, also its objectName
    const char* caption;  // "-" draws a separator line
    const char* shortcut = "";
    bool checkable = false;  // carries a check mark at times
    bool checked = false;    // as the window starts
};

// The menu tree of the main window. Every entry starts enabled and visible.
std::span<const MenuEntry> MainMenuTree();
