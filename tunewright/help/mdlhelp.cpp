#include "tunewright/help/mdlhelp.h"

#include "platform/qthelpviewer.h"

namespace mdlHelp {

void ShowHelpContents(const QString& HelpFile) {
    platform::QtHelpViewer::HtmlHelp(nullptr, HelpFile, platform::QtHelpViewer::DisplayToc);
}

}  // namespace mdlHelp
