/*
 * Inserts popup menu items at a position clamped to the list.
 */
#include "platform/prompts/popupmenu.h"

namespace platform {

void PopupMenu::insert(qsizetype position, PopupMenuItem item) {
    // The position is clamped, so with three items, 7 appends and -2 puts the item first.
    items_.insert(qBound(qsizetype(0), position, items_.size()), std::move(item));
}

}  // namespace platform
