#include "platform/process/messagepump.h"

#include <QCoreApplication>

#include "platform/files/commandfacts.h"

namespace platform {

void pumpMessages() {
    // Another command may run meanwhile, and change files: what this one knew of them is old.
    files::CommandFacts::forget();
    QCoreApplication::processEvents();
    files::CommandFacts::forget();
}

}  // namespace platform
