#pragma once

namespace platform {

// Lets the window messages that are waiting run, so a long command keeps the window alive.
void pumpMessages();

}  // namespace platform
