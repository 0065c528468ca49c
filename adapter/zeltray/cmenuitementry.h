#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

#include "platform/prompts/popupmenu.h"

// One item of a tray menu while it is built.
struct CMenuItemEntry {
    QString text;
    quint32 position = 0;  // the device's number
    quint32 state = 0;     // 0 enabled, 3 greyed
    std::shared_ptr<platform::PopupMenu> submenu;
    // The device the number stood for when the menu was built: a choice acts only on it.
    quint32 devNode = 0;
};
