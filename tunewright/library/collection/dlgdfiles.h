#pragma once

#include <functional>

#include "tunewright/library/collection/folderwalker.h"

class frmPBar;

// The folder walker of the main window. It is never shown: its folder list, start folder,
// sub-folder switch and file pattern are those of its FolderWalker, and they keep their last
// values between uses.
class dlgDFiles {
public:
    // The owner's progress window, and what rebuilds its song tree (by title: 1).
    dlgDFiles(std::function<frmPBar&()> progressWindow, std::function<void(int)> TreeViewMp3List)
        : progressWindow_(std::move(progressWindow)),
          TreeViewMp3List_(std::move(TreeViewMp3List)) {}

    FolderWalker& walker() { return walker_; }

    // Appends the files of every folder of the folder list to Songs with their ID3v1 fields,
    // showing progress, then rebuilds the song tree by title. Tells the user when the song
    // list was full.
    void OKClk();

private:
    std::function<frmPBar&()> progressWindow_;
    std::function<void(int)> TreeViewMp3List_;
    FolderWalker walker_;
};
