#pragma once

#include <QString>

// The format dialog as the device search offers it drives: the window hands it in, so the
// search needs no window of its own.
class FormatOffer {
public:
    virtual ~FormatOffer() = default;
    // Appends the root to the dialog's drive list, shows the dialog without waiting for it and
    // selects the list's first entry.
    virtual void offer(const QString& root) = 0;
};
