/*
 * Both functions below reach the document opener through the same Installed<Opener> slot.
 */
#include "platform/prompts/installed.h"
#include "platform/prompts/opener.h"

namespace platform {

Opener& opener() {
    return Installed<Opener>::get();
}

void setOpener(Opener* replacement) {
    Installed<Opener>::set(replacement);
}

}  // namespace platform
