#include <QApplication>

#include "adapter/zeltray/window/ctrayapp.h"
#include "adapter/zeltray/window/traypictures.h"
#include "platform/notifyicons.h"
#include "platform/propertysheets.h"
#include "platform/qtmenurunner.h"
#include "platform/qtnotifyicons.h"
#include "platform/qtpropertysheets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::QtNotifyIcons icons(TrayIconPicture);
    platform::QtMenuRunner menus;
    platform::QtPropertySheets sheets(TrayIconPicture);
    platform::setNotifyIcons(&icons);
    platform::setMenuRunner(&menus);
    platform::setPropertySheets(&sheets);
    CTrayApp tray;
    return tray.Run();
}
