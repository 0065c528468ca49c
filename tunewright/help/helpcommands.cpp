/*
 * Ties the Help menu's three entries to the help file beside the executable and to the About box,
 * and closes every help viewer window when the object is destroyed.
 */
#include "tunewright/help/helpcommands.h"

#include <QAction>

#include "platform/process/executablefolder.h"
#include "platform/ui/qthelpviewer.h"
#include "tunewright/help/frmabout.h"
#include "tunewright/help/mdlhelp.h"

using platform::QtHelpViewer;

HelpCommands::HelpCommands(const WindowParts& parts) : parts_(parts) {
    // With the window as context, each connection lasts only as long as the window.
    QObject* context = parts_.window;
    QObject::connect(parts_.menuEntry(QStringLiteral("mnuHelpContents")), &QAction::triggered,
                     context, [this] { mnuHelpContents_Click(); });
    QObject::connect(parts_.menuEntry(QStringLiteral("mnuHelpIndex")), &QAction::triggered,
                     context, [this] { mnuHelpIndex_Click(); });
    QObject::connect(parts_.menuEntry(QStringLiteral("mnuAbout")), &QAction::triggered, context,
                     [this] { mnuAbout_Click(); });
}

HelpCommands::~HelpCommands() {
    Form_Unload();
}

QString HelpCommands::HelpFile() {
    return platform::executableFolder() + QStringLiteral("/TunewrightHelp.html");
}

void HelpCommands::mnuHelpContents_Click() {
    mdlHelp::ShowHelpContents(HelpFile());
}

void HelpCommands::mnuHelpIndex_Click() {
    // Index opens the topic display owned by the main window, unlike Contents, which no window
    // owns.
    QtHelpViewer::HtmlHelp(parts_.window, HelpFile(), QtHelpViewer::DisplayTopic);
}

void HelpCommands::mnuAbout_Click() {
    frmAbout about(parts_.window);
    // The box is modal: exec returns only once it closes, so an object on the stack is enough.
    about.exec();
}

void HelpCommands::Form_Unload() {
    QtHelpViewer::HtmlHelp(nullptr, QString(), QtHelpViewer::CloseAll);
}
