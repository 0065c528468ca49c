#pragma once

#include "tunewright/device/listingwait.h"

class frmPBar;
class QEventLoop;

// Waits for the listing with the progress window: the bar sweeps from 0 to 100 divided by the
// number of the program's windows, once per look at the exit code, and sweeps once more after
// the listing has ended. Each step lets the window's events run, waiting a little for one of
// them or for the listing's end, so the window stays alive and nothing spins. Meanwhile the
// progress window's owner takes no input, so it starts no command; closing it ends the wait,
// the listing (with its handle) and the run.
class PBarListingWait : public ListingWait {
public:
    explicit PBarListingWait(frmPBar& progress) : progress_(progress) {}
    void wait(platform::HiddenProcess& listing) override;
    bool runEnded() const override { return runEnded_; }

private:
    // Lets the events run for one step; false once the owner has been closed.
    bool step(platform::HiddenProcess& listing, QEventLoop& loop);

    frmPBar& progress_;
    bool runEnded_ = false;
};
