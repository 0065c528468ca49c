#pragma once

#include <QObject>

#include "platform/prompts/popupmenu.h"

namespace platform {

// Shows a popup menu at the cursor and waits until it closes: the chosen item's id, 0 when
// none was chosen. Window messages run while it is open.
class MenuRunner {
public:
    virtual ~MenuRunner() = default;
    virtual quint32 track(const PopupMenu& menu, QObject* owner) = 0;
};

MenuRunner& menuRunner();
// Installs the runner to use from now on (the program the Qt one, a test a scripted one).
void setMenuRunner(MenuRunner* replacement);

}  // namespace platform
