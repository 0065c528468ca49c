/*
 * Shows a popup menu modally at the cursor and returns the chosen item's id, or 0 for none; the Qt
 * menu is freed on return.
 */
#include "platform/ui/qtmenurunner.h"

#include <QCursor>
#include <memory>

#include "platform/ui/qtpopupmenu.h"

namespace platform {

quint32 QtMenuRunner::track(const PopupMenu& menu, QObject*) {
    const std::unique_ptr<QMenu> qmenu(buildQMenu(menu));
    return chosenId(qmenu->exec(QCursor::pos()));
}

}  // namespace platform
