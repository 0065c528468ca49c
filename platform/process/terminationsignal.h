#pragma once

namespace platform {

// Makes SIGTERM (the session ending) end the event loop as a quit message does, so the
// program's ending runs in full. Call once the application object exists.
void quitOnTermination();

}  // namespace platform
