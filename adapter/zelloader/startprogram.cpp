/*
 * Splits a command line into its arguments and starts them detached, ignoring the result.
 */
#include "adapter/zelloader/startprogram.h"

#include "platform/process/commandline.h"
#include "platform/process/processstart.h"

void StartProgram(const QString& commandLine) {
    platform::process::startDetached(platform::commandline::split(commandLine));
}
