#pragma once

#include "tunewright/library/folderwalker.h"

class frmMain;

// The folder walker of the main window. It is never shown: its folder list, start folder,
// sub-folder switch and file pattern are those of its FolderWalker, and they keep their last
// values between uses.
class dlgDFiles {
public:
    explicit dlgDFiles(frmMain& owner) : owner_(owner) {}

    FolderWalker& walker() { return walker_; }

    // Appends the files of every folder of the folder list to Songs with their ID3v1 fields,
    // showing progress, then rebuilds the song tree by title. Tells the user when the song
    // list was full.
    void OKClk();

private:
    frmMain& owner_;
    FolderWalker walker_;
};
