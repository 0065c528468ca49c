/*
 * Sets up Qt, registers the tray icon, menu and property-sheet services with the platform layer,
 * then runs the tray monitor.
 */
#include <QApplication>

#include "adapter/zeltray/window/ctrayapp.h"
#include "adapter/zeltray/window/traypictures.h"
#include "platform/prompts/notifyicons.h"
#include "platform/prompts/propertysheets.h"
#include "platform/ui/qtmenurunner.h"
#include "platform/ui/qtnotifyicons.h"
#include "platform/ui/qtpropertysheets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::QtNotifyIcons icons(TrayIconPicture);
    platform::QtMenuRunner menus;
    platform::QtPropertySheets sheets(TrayIconPicture);
    // Registered before Run; these services live on this stack until Run returns.
    platform::setNotifyIcons(&icons);
    platform::setMenuRunner(&menus);
    platform::setPropertySheets(&sheets);
    CTrayApp tray;
    return tray.Run();
}
