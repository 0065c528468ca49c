/*
 * Both functions below reach the menu runner through the same Installed<MenuRunner> slot.
 */
#include "platform/prompts/installed.h"
#include "platform/prompts/menurunner.h"

namespace platform {

MenuRunner& menuRunner() {
    return Installed<MenuRunner>::get();
}

void setMenuRunner(MenuRunner* replacement) {
    Installed<MenuRunner>::set(replacement);
}

}  // namespace platform
