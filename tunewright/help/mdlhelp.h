#pragma once

#include <QString>

// The help file's viewer as the Help menu opens it.
namespace mdlHelp {

// Shows the help file's table of contents in a viewer window that no window owns.
void ShowHelpContents(const QString& HelpFile);

}  // namespace mdlHelp
