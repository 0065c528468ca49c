/*
 * Both functions below reach the prompts through the same Installed<Prompts> slot.
 */
#include "platform/prompts/installed.h"
#include "platform/prompts/prompts.h"

namespace platform {

Prompts& prompts() {
    return Installed<Prompts>::get();
}

void setPrompts(Prompts* replacement) {
    Installed<Prompts>::set(replacement);
}

}  // namespace platform
