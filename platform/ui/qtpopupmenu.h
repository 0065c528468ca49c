#pragma once

#include <QMenu>

#include "platform/prompts/popupmenu.h"

namespace platform {

// The Qt menu of a popup menu: each item an action whose data is the item's id, greyed items
// disabled, submenus as menus of their own. The caller owns the menu.
QMenu* buildQMenu(const PopupMenu& menu, QWidget* parent = nullptr);
// The id of a chosen action, 0 for none.
quint32 chosenId(const QAction* action);

}  // namespace platform
