#pragma once

#include <QString>

#include "tunewright/library/controls/windowparts.h"

// The Help menu: the help file beside the program and the About box.
class HelpCommands {
public:
    // Connects the commands to the window's menu entries.
    explicit HelpCommands(const WindowParts& parts);
    // The help viewer goes with the main window.
    ~HelpCommands();
    HelpCommands(const HelpCommands&) = delete;
    HelpCommands& operator=(const HelpCommands&) = delete;

    // The help file in the program file's folder.
    static QString HelpFile();
    void mnuHelpContents_Click();
    void mnuHelpIndex_Click();
    void mnuAbout_Click();
    // Closes the help viewer, which would otherwise keep the program running once the main
    // window has closed.
    void Form_Unload();

private:
    WindowParts parts_;
};
