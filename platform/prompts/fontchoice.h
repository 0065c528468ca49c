#pragma once

#include <QString>

namespace platform {

// A font as the font dialog gives it.
struct FontChoice {
    // The largest size the dialog offers and a control takes; a larger one would take the
    // window minutes and gigabytes to draw.
    static constexpr double MaxPoints = 512;

    QString name;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontChoice&) const = default;
};

}  // namespace platform
