#pragma once

#include "platform/prompts/notifyicondata.h"

namespace platform {

// The notification area: icons added, modified and deleted by their window and id. An icon's
// mouse messages reach its window as the record's callback message (wParam the id, lParam the
// mouse message: 0x0202 a left click, 0x0205 a right click).
class NotifyIcons {
public:
    virtual ~NotifyIcons() = default;
    virtual bool add(const NotifyIconData& data) = 0;
    // Changes the fields that data.uFlags names; false when the icon is not in the area.
    virtual bool modify(const NotifyIconData& data) = 0;
    virtual bool remove(const NotifyIconData& data) = 0;
};

NotifyIcons& notifyIcons();
// Installs the service to use from now on (the program the Qt one, a test one that records).
void setNotifyIcons(NotifyIcons* replacement);

}  // namespace platform
