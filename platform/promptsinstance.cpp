#include <QtGlobal>

#include "platform/prompts.h"

namespace platform {

namespace {
Prompts* installed = nullptr;
}

Prompts& prompts() {
    // Each program installs its prompts before its first window; a missing one is a bug that
    // must not turn into questions answered in silence.
    if (!installed) {
        qFatal("no prompts installed");
    }
    return *installed;
}

void setPrompts(Prompts* replacement) {
    installed = replacement;
}

}  // namespace platform
