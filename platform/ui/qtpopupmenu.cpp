/*
 * Turns a PopupMenu into a QMenu recursively. Each submenu is parented to its enclosing menu, so
 * deleting the top menu deletes all of them; chosenId reads back the id stored in an action's
 * data.
 */
#include "platform/ui/qtpopupmenu.h"

namespace platform {

QMenu* buildQMenu(const PopupMenu& menu, QWidget* parent) {
    auto* qmenu = new QMenu(parent);
    for (const PopupMenuItem& item : menu.items()) {
        QAction* action = item.submenu ? qmenu->addMenu(buildQMenu(*item.submenu, qmenu))
                                       : qmenu->addAction(QString());
        // Both speak of "&" alike.
        action->setText(item.text);
        action->setData(item.id);
        action->setEnabled((item.state & PopupMenuItem::MF_GRAYED) == 0);
    }
    return qmenu;
}

quint32 chosenId(const QAction* action) {
    return action ? action->data().toUInt() : 0;
}

}  // namespace platform
