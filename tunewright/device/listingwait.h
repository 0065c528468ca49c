#pragma once

#include "platform/hiddenprocess.h"

// Waits for a started listing to end; the window's side keeps the window alive and shows the
// progress window meanwhile, so the rules need none.
class ListingWait {
public:
    virtual ~ListingWait() = default;
    virtual void wait(platform::HiddenProcess& listing) = 0;
};
