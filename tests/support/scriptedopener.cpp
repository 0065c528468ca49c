/*
 * Installed as the platform opener from construction until destruction.
 */
#include "tests/support/scriptedopener.h"

ScriptedOpener::ScriptedOpener() {
    platform::setOpener(this);
}

ScriptedOpener::~ScriptedOpener() {
    platform::setOpener(nullptr);
}
