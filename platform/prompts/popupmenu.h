#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace platform {

class PopupMenu;

// One item of a popup menu. Its text is the system's: "&" marks the next character as the
// item's key, "&&" is one "&".
struct PopupMenuItem {
    static constexpr quint32 MF_GRAYED = 3;  // greyed and not selectable

    quint32 id = 0;
    quint32 state = 0;
    QString text;
    std::shared_ptr<PopupMenu> submenu;
};

// A popup menu as the program builds it before it is shown.
class PopupMenu {
public:
    // Before the item at the position, or at the end when there is none there.
    void insert(qsizetype position, PopupMenuItem item);
    void append(PopupMenuItem item) { items_.append(std::move(item)); }
    const QList<PopupMenuItem>& items() const { return items_; }

private:
    QList<PopupMenuItem> items_;
};

}  // namespace platform
