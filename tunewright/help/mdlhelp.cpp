/*
 * Opens the help file's contents through the platform's help viewer, with no parent window.
 */
#include "tunewright/help/mdlhelp.h"

#include "platform/ui/qthelpviewer.h"

namespace mdlHelp {

void ShowHelpContents(const QString& HelpFile) {
    platform::QtHelpViewer::HtmlHelp(nullptr, HelpFile, platform::QtHelpViewer::DisplayToc);
}

}  // namespace mdlHelp
