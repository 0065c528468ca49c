#pragma once

#include <QString>
#include <optional>

namespace platform {

// The type of a file as the shell knows it, by which a window picks the file's icon: its MIME
// type name ("audio/mpeg"). Nothing when no file is there.
std::optional<QString> shellFileType(const QString& winPath);

}  // namespace platform
