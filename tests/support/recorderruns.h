#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/qstringprinter.h"

// The runs of the recorder program started with this folder as its RECORDER_DIR.
class RecorderRuns {
public:
    struct Run {
        QStringList arguments;  // the program's name first
        QList<int> descriptors;
    };

    RecorderRuns();
    // The recorder's host path.
    static QString program();
    QString folder() const { return dir_.path(); }
    // Sets RECORDER_DIR for this process and the programs it starts.
    void exportFolder() const;

    QList<Run> runs() const;
    // Waits until at least count runs were written (at most a few seconds); then the runs.
    QList<Run> waitFor(qsizetype count) const;

private:
    QTemporaryDir dir_;
};
