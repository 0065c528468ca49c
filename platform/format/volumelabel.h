#pragma once

#include <QString>
#include <optional>

namespace platform {

// A FAT volume label as the user types it in the format dialog.
class VolumeLabel {
public:
    static constexpr int kMaxLength = 11;
    // The label upper-cased; nothing when it is longer than 11 characters or holds a character
    // FAT labels cannot (control characters and " * + , . / : ; < = > ? [ \ ] |).
    static std::optional<QString> fromTyped(const QString& typed);
};

}  // namespace platform
