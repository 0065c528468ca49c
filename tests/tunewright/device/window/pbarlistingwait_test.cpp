/*
 * Checks that PBarListingWait keeps a frmPBar shown and moving while a hidden process runs, and
 * hides it once the process ends. A QTimer firing every 20 ms samples the bar during the wait,
 * which can only happen if the wait keeps handling events.
 */
#include "tunewright/device/pbarlistingwait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "tunewright/library/controls/frmpbar.h"

using namespace Qt::StringLiterals;

TEST(PBarListingWaitTest, BarSweepsWhileTheWindowLivesAndGoesWhenTheListingHasEnded) {
    QWidget owner;
    owner.show();
    frmPBar progress(&owner);
    std::unique_ptr<platform::HiddenProcess> listing =
        platform::HiddenProcess::start({u"sleep"_s, u"0.4"_s});
    ASSERT_TRUE(listing);

    int timerRuns = 0;
    bool shownWhileRunning = false;
    int highest = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++timerRuns;
        shownWhileRunning = shownWhileRunning || progress.isVisible();
        highest = std::max(highest, progress.Pbar->value());
    });
    watch.start(20);
    PBarListingWait(progress).wait(*listing);

    EXPECT_EQ(listing->exitCode(), 0);
    EXPECT_GT(timerRuns, 5);
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_FALSE(progress.isVisible());
    const auto windows = static_cast<int>(QApplication::topLevelWidgets().size());
    // The bar ends at 100 divided by the number of top-level widgets: with two of them, 50.
    EXPECT_EQ(progress.Pbar->value(), 100 / windows);
    EXPECT_LE(highest, 100 / windows);
}
