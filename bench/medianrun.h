#pragma once

#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <functional>

// The median of several runs of a pass, in milliseconds; prepare runs untimed before each.
inline double medianOf(
    int runs, const std::function<void()>& pass, const std::function<void()>& prepare = [] {}) {
    QList<qint64> times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        pass();
        times.append(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    const qsizetype middle = times.size() / 2;
    const qint64 median =
        times.size() % 2 == 1 ? times.at(middle) : (times.at(middle - 1) + times.at(middle)) / 2;
    return static_cast<double>(median) / 1e6;
}
