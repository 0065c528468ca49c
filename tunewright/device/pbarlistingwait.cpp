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

void PBarListingWait::wait(platform::HiddenProcess& listing) {
    progress_.show();
    QSocketNotifier ended(listing.endNotice(), QSocketNotifier::Read);
    QEventLoop step;
    QTimer tick;
    tick.setInterval(StepMs);
    QObject::connect(&tick, &QTimer::timeout, &step, &QEventLoop::quit);
    QObject::connect(&ended, &QSocketNotifier::activated, &step, &QEventLoop::quit);
    tick.start();
    bool running = true;
    while (running) {
        running = listing.exitCode() == platform::HiddenProcess::StillActive;
        for (int i = 0; i <= 100; ++i) {
            if (listing.exitCode() == platform::HiddenProcess::StillActive) {
                step.exec();
            } else {
                QCoreApplication::processEvents();
            }
            const auto windows = static_cast<int>(QApplication::topLevelWidgets().size());
            progress_.Pbar->setValue(i / std::max(windows, 1));
        }
    }
    progress_.hide();
}
