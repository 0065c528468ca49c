#pragma once

#include "platform/prompts/opener.h"

namespace platform {

// Hands the file's host path to the desktop, which starts the program associated with it.
class QtOpener : public Opener {
public:
    bool open(const QString& winPath) override;
};

}  // namespace platform
