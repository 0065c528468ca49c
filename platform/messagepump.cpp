/*
 * Runs the calling thread's pending Qt events once, without waiting.
 */
#include "platform/messagepump.h"

#include <QCoreApplication>

namespace platform {

void pumpMessages() {
    QCoreApplication::processEvents();
}

}  // namespace platform
