#pragma once

#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <functional>

// One pass of a benchmark, and what runs untimed before it.
struct TimedPass {
    std::function<void()> run;
    std::function<void()> prepare = [] {};
};

// The times of each pass, run after run, in milliseconds. The passes take turns, so a machine
// that grows busier or quieter meanwhile weighs on all of them alike.
inline QList<QList<double>> timesOf(int runs, const QList<TimedPass>& passes) {
    QList<QList<double>> times(passes.size());
    for (int run = 0; run < runs; ++run) {
        for (qsizetype pass = 0; pass < passes.size(); ++pass) {
            passes.at(pass).prepare();
            QElapsedTimer timer;
            timer.start();
            passes.at(pass).run();
            times[pass].append(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    return times;
}

inline double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 == 1 ? values.at(middle)
                                  : (values.at(middle - 1) + values.at(middle)) / 2;
}

// The median over the runs of one pass's time over another's in the same run.
inline double medianRatio(const QList<double>& times, const QList<double>& baseline) {
    QList<double> ratios;
    for (qsizetype run = 0; run < times.size(); ++run) {
        ratios.append(times.at(run) / baseline.at(run));
    }
    return median(ratios);
}
