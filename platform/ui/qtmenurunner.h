#pragma once

#include "platform/prompts/menurunner.h"

namespace platform {

// The menu as a Qt menu at the cursor.
class QtMenuRunner : public MenuRunner {
public:
    quint32 track(const PopupMenu& menu, QObject* owner) override;
};

}  // namespace platform
