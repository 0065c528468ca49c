#pragma once

#include <QString>

namespace platform {

// A font as the font dialog gives it.
struct FontChoice {
    QString name;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontChoice&) const = default;
};

}  // namespace platform
