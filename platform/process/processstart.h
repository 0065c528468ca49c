#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <optional>

namespace platform::process {

// The host file of a program: a drive-letter path through the drive map, a host path, or a
// bare name searched in the absolute folders of PATH (never the current folder). Nothing when
// it is not an executable file.
std::optional<QString> findProgram(const QString& program);

// Starts the program (arguments[0], found as above) with the other arguments, no shell between:
// it inherits the environment, the current folder and no descriptor but the standard three,
// and is nobody's child to reap. False when it could not be started.
bool startDetached(const QStringList& arguments);
// Starts the program in the same way, but as this process's own child, which the caller must
// reap (HiddenProcess does). Its process id; nothing when it could not be started.
std::optional<pid_t> startChild(const QStringList& arguments);

}  // namespace platform::process
