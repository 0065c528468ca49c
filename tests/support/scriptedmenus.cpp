/*
 * Each track call builds the real Qt menu, records its entries into shown, runs whileOpen, then
 * uses up the next queued choice. The result is the id of the entry that choice names, or 0 with
 * no choice queued. Installed as the menu runner for the object's lifetime.
 */
#include "tests/support/scriptedmenus.h"

#include <memory>

#include "platform/ui/qtpopupmenu.h"

namespace {

// The text as a menu shows it: "&&" is one "&", a single "&" only marks the key.
QString Shown(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "Sa&ve" gives "Save" and "A&&B" gives "A&B". A lone "&" at the end stays, because there
        // is no next character to keep.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

// Adds one line per action, recursing into submenus with two more blanks of indent. Example: an
// enabled "&Open" with id 5 gives "Open [5]"; the same entry greyed gives "Open [5, greyed]".
void Record(const QMenu& menu, const QString& indent, QStringList& entries) {
    for (const QAction* action : menu.actions()) {
        // Concatenated: a "%1" in the text is the text's own.
        entries << indent + Shown(action->text()) + QStringLiteral(" [") +
                       QString::number(platform::chosenId(action)) +
                       (action->isEnabled() ? QString() : QStringLiteral(", greyed")) + u']';
        if (action->menu()) {
            Record(*action->menu(), indent + QStringLiteral("  "), entries);
        }
    }
}

// Only the first action whose shown text matches is tried. A later entry with the same text is
// never reached. "File/Save" descends into File's submenu. The final entry must be an enabled
// plain entry; otherwise the result is nullptr.
const QAction* Find(const QMenu& menu, const QStringList& path) {
    for (const QAction* action : menu.actions()) {
        if (Shown(action->text()) != path.first()) {
            continue;
        }
        if (path.size() == 1) {
            return action->isEnabled() && !action->menu() ? action : nullptr;
        }
        return action->menu() ? Find(*action->menu(), path.mid(1)) : nullptr;
    }
    return nullptr;
}

}  // namespace

ScriptedMenus::ScriptedMenus() {
    platform::setMenuRunner(this);
}

ScriptedMenus::~ScriptedMenus() {
    platform::setMenuRunner(nullptr);
}

quint32 ScriptedMenus::track(const platform::PopupMenu& menu, QObject*) {
    // Owned here, so the built menu is deleted when track returns, after the choice has been
    // matched against it.
    const std::unique_ptr<QMenu> qmenu(platform::buildQMenu(menu));
    QStringList entries;
    Record(*qmenu, QString(), entries);
    shown << entries;
    if (whileOpen) {
        whileOpen();
    }
    if (choices.isEmpty()) {
        return 0;
    }
    // The choice is taken from the queue whether or not it matches an entry.
    return platform::chosenId(Find(*qmenu, choices.takeFirst().split(u'/')));
}
