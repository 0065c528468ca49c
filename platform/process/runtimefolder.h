#pragma once

#include <QString>
#include <optional>

namespace platform {

// The folder for this user's named locks and message sockets: "tunewright" in the user's
// runtime folder, made on first use, owned by the user and closed to everybody else (0700).
// Nothing when it cannot be made or is not private.
std::optional<QString> privateRuntimeFolder();

// The file in that folder that stands for a system-wide name (a mutex, a window title): the
// name percent-encoded so that it is one file name, then the suffix.
std::optional<QString> runtimeFileFor(const QString& name, const QString& suffix);

}  // namespace platform
