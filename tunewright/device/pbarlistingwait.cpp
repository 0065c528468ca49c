/*
 * Waits for the hidden listing process while running the program's events in steps of up to 10 ms.
 * A local QEventLoop is quit either by a repeating timer or by a socket notifier on the listing's
 * end notice. While it waits, the progress window's owner is disabled and the bar sweeps. The
 * owner becoming invisible sets runEnded_, which ends the wait and terminates the listing.
 */
#include "tunewright/device/pbarlistingwait.h"

#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>

#include "tunewright/library/controls/frmpbar.h"

namespace {

constexpr int StepMs = 10;

}  // namespace

bool PBarListingWait::step(platform::HiddenProcess& listing, QEventLoop& loop) {
    if (listing.exitCode() == platform::HiddenProcess::StillActive) {
        // The loop quits on the next tick or on the listing's end notice, whichever comes first.
        loop.exec();
    } else {
        // Once the listing has ended, a step only runs pending events and does not wait.
        QCoreApplication::processEvents();
    }
    const QWidget* owner = progress_.parentWidget();
    // With no owner, a step never reports the run as ended.
    return owner == nullptr || owner->isVisible();
}

void PBarListingWait::wait(platform::HiddenProcess& listing) {
    QWidget* owner = progress_.parentWidget();
    if (owner != nullptr) {
        owner->setEnabled(false);
    }
    progress_.show();
    QSocketNotifier ended(listing.endNotice(), QSocketNotifier::Read);
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(StepMs);
    QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&ended, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    tick.start();
    bool running = true;
    while (running && !runEnded_) {
        // running is read before the sweep, so the sweep that sees the end still runs in full, and
        // then the loop stops.
        running = listing.exitCode() == platform::HiddenProcess::StillActive;
        // Each sweep takes 101 steps, i from 0 to 100 inclusive.
        for (int i = 0; i <= 100 && !runEnded_; ++i) {
            runEnded_ = !step(listing, loop);
            const auto windows = static_cast<int>(QApplication::topLevelWidgets().size());
            // The division is an integer one: with three top-level windows the bar tops out at 33.
            progress_.Pbar->setValue(i / std::max(windows, 1));
        }
    }
    if (runEnded_) {
        // Only a wait the user ended terminates the listing; a listing that ended by itself is
        // left alone.
        listing.terminate();
    }
    progress_.hide();
    if (owner != nullptr) {
        owner->setEnabled(true);
    }
}
