#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/storage/devicenode.h"

namespace platform::devicefile {

// One node of a devices/ folder: "Key=Value" lines (InstanceId, Parent, FriendlyName,
// DeviceDesc, Interfaces, MountPoint, RemovalRelations, Problem, Refuse, Stopped; lists
// separated by commas; ";" and "#" start comment lines). Nothing when the text is not a whole
// node: empty, without InstanceId, a line without "=", a bad class or problem, or a last line
// without its line end (still being written). A relative MountPoint counts from the machine
// folder.
std::optional<DeviceNode> parse(const QByteArray& text, const QString& machineFolder);

// Sets or clears Stopped=1, keeping every other line; the file is replaced whole.
bool setStopped(const QString& path, bool stopped);

}  // namespace platform::devicefile
