#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <limits>

// The fastest of three runs of a pass, in milliseconds; prepare runs untimed before each.
inline double bestOfThree(
    const std::function<void()>& pass, const std::function<void()>& prepare = [] {}) {
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        pass();
        best = std::min(best, timer.nsecsElapsed());
    }
    return static_cast<double>(best) / 1e6;
}
