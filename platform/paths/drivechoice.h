#pragma once

#include <QStringList>
#include <optional>

namespace platform {

// The drive-letter paths of host paths picked in a dialog. A pick outside every drive is named
// in a short message that lists the drives, and the whole choice counts as cancelled.
std::optional<QStringList> windowsChoice(const QStringList& hostPaths);

}  // namespace platform
