#pragma once

#include <QString>

#include "tunewright/library/controls/windowparts.h"

struct ToolTipTexts;

// The options and the display language: the settings file, the entries that change an option
// at once, the options dialog and the language menu, which gives the window's controls their
// fonts and the toolbars their tooltips.
class SettingsCommands {
public:
    // Connects the commands to their menu entries ("Option" on the toolbar runs
    // "more Options...").
    explicit SettingsCommands(const WindowParts& parts);
    SettingsCommands(const SettingsCommands&) = delete;
    SettingsCommands& operator=(const SettingsCommands&) = delete;

    // Start-up: the language command of the user's language.
    void ShowUserLanguage();
    void ReadSetting();
    // Start-up: the synchronisation entries whose option is 0 are switched off.
    void DisableSyncEntriesSwitchedOff();

    void mnuSaveSetting_Click();
    void mnuAutoupdate_Click();
    void mnuSubSearch_Click();
    // The options dialog, modal.
    void mnuMoreOptions_Click();

    void mnuEnglish_Click();
    void mnuJapan_Click();
    void mnuBig5_Click();
    void mnuGB_Click();
    void mnuCustom_Click();

private:
    QAction* entry(const char* name) const;
    // The one check mark of the language menu goes to the entry.
    void checkLanguage(const char* name);
    void SetFontByLocale();
    void giveToolTips(const ToolTipTexts& texts, bool panel);
    void giveCustomFont();

    WindowParts parts_;
};
