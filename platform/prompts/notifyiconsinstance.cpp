/*
 * Both functions below reach the notification-area service through the same Installed<NotifyIcons>
 * slot.
 */
#include "platform/prompts/installed.h"
#include "platform/prompts/notifyicons.h"

namespace platform {

NotifyIcons& notifyIcons() {
    return Installed<NotifyIcons>::get();
}

void setNotifyIcons(NotifyIcons* replacement) {
    Installed<NotifyIcons>::set(replacement);
}

}  // namespace platform
