#pragma once

#include <QString>
#include <optional>

namespace platform {

// The save-file dialog with the overwrite prompt: a file that is there already is taken only
// once the user answers Yes to replacing it; No shows the dialog again. Nothing when the user
// cancelled.
std::optional<QString> askSaveFile(const QString& title, const QString& filter);

}  // namespace platform
