#pragma once

#include "platform/process/hiddenprocess.h"

// Waits for a started listing to end; the window's side keeps the window alive and shows the
// progress window meanwhile, so the rules need none.
class ListingWait {
public:
    virtual ~ListingWait() = default;
    virtual void wait(platform::HiddenProcess& listing) = 0;
    // Whether the user ended the run while it waited (by closing the window): the listing is
    // then ended, and the run copies nothing and says nothing.
    virtual bool runEnded() const { return false; }
};
