/*
 * Reads the .run files that the recorder writes into a temporary folder. exportFolder must be
 * called before the recorder starts, so that it inherits RECORDER_DIR. waitFor polls runs until
 * enough files exist.
 */
#include "tests/support/recorderruns.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

RecorderRuns::RecorderRuns() = default;

QString RecorderRuns::program() {
    // TW_RECORDER is a string given at build time.
    return QStringLiteral(TW_RECORDER);
}

void RecorderRuns::exportFolder() const {
    qputenv("RECORDER_DIR", QFile::encodeName(folder()));
}

QList<RecorderRuns::Run> RecorderRuns::runs() const {
    QList<Run> result;
    const QDir dir(folder());
    // Only finished *.run files are read, never a .tmp still being written. QDir::Time lists the
    // newest first, so Reversed puts the oldest run first.
    for (const QString& name : dir.entryList({QStringLiteral("*.run")}, QDir::Files, QDir::Time | QDir::Reversed)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        Run run;
        // The empty piece after the last newline, and any other line, matches neither prefix and
        // is skipped.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith(u"arg=")) {
                run.arguments << line.sliced(4);
            } else if (line.startsWith(u"fd=")) {
                run.descriptors << line.sliced(3).toInt();
            }
        }
        result << run;
    }
    return result;
}

QList<RecorderRuns::Run> RecorderRuns::waitFor(qsizetype count) const {
    QDeadlineTimer deadline(5000);
    // Polls every 20 ms for up to 5 s. On timeout it still returns what is there, which may be
    // fewer than count runs.
    while (runs().size() < count && !deadline.hasExpired()) {
        QThread::msleep(20);
    }
    return runs();
}
