#pragma once

#include "platform/prompts.h"

namespace platform {

// Prompts shown as Qt message boxes and dialogs, owned by the active window.
class QtPrompts : public Prompts {
public:
    Button message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
};

}  // namespace platform
