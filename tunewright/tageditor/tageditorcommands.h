#pragma once

#include <QtGlobal>

#include "tunewright/library/controls/windowparts.h"

class QComboBox;
class QGroupBox;
class QString;
class TagEditorColumns;
class frmframeview;
class frminfo;

// The tag editor of the "ID3 Editor" tab and its commands, which act on the current song
// (status panel 1).
class TagEditorCommands {
public:
    // Builds the two columns in the given frames around the genre box and connects the
    // commands to the window's rows, menu entries and play-list toolbar.
    TagEditorCommands(const WindowParts& parts, QGroupBox* Frame2, QGroupBox* Frame3,
                      QComboBox* Combo1);
    TagEditorCommands(const TagEditorCommands&) = delete;
    TagEditorCommands& operator=(const TagEditorCommands&) = delete;

    TagEditorColumns& Editor() const { return *editor_; }
    void LstV_ItemClick(int row);
    void ListView2_ItemClick(int row);
    void mnuOpen_Click();
    void mnuUpdate_Click();
    void mnuRemV1_Click();
    void mnuRemV2_Click();
    void mnuV1toV2_Click();
    void mnuV2ToV1_Click();
    void mnuiPicture_Click();
    void mnuDPicture_Click();
    void cmdShowFrame_Click();
    void fileinfo_Click();
    // Empties both columns, the picture and the tag pictures once there is no current song.
    void emptyTagEditor();
    // The frame viewer and the information window, each made on first use and kept.
    frmframeview& frameView();
    frminfo& info();

private:
    static constexpr int CurrentFilePanel = 1;  // the current song's path
    void connectCommands();
    void ShowTagStatus(const QString& path);
    void UpdateTagFromForm();
    void RemoveTags(qint32 tagType);

    WindowParts parts_;
    TagEditorColumns* editor_;
    frmframeview* frameView_ = nullptr;
    frminfo* info_ = nullptr;
};
