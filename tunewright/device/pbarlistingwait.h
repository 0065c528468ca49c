#pragma once

#include "tunewright/device/listingwait.h"

class frmPBar;

// Waits for the listing with the progress window: the bar sweeps from 0 to 100 divided by the
// number of the program's windows, once per look at the exit code, and sweeps once more after
// the listing has ended. Each step lets the window's events run, waiting a little for one of
// them or for the listing's end, so the window stays alive and nothing spins.
class PBarListingWait : public ListingWait {
public:
    explicit PBarListingWait(frmPBar& progress) : progress_(progress) {}
    void wait(platform::HiddenProcess& listing) override;

private:
    frmPBar& progress_;
};
