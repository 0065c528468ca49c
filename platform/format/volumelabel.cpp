/*
 * Checks a typed FAT label: it is refused past 11 characters or with a control, DEL or forbidden
 * character, else returned upper-cased.
 */
#include "platform/format/volumelabel.h"

namespace platform {

std::optional<QString> VolumeLabel::fromTyped(const QString& typed) {
    static const QString forbidden = QStringLiteral("\"*+,./:;<=>?[\\]|");
    if (typed.size() > kMaxLength) {
        return std::nullopt;
    }
    for (const QChar c : typed) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c)) {
            return std::nullopt;
        }
    }
    return typed.toUpper();
}

}  // namespace platform
