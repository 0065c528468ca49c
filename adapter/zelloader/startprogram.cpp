#include "adapter/zelloader/startprogram.h"

#include "platform/commandline.h"
#include "platform/processstart.h"

void StartProgram(const QString& commandLine) {
    platform::process::startDetached(platform::commandline::split(commandLine));
}
