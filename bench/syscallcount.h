#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <optional>

// The number of system calls (all, or those of the name given) that this program makes when run
// again with the arguments given, counted by strace; nothing when strace is not there or the run
// fails.
inline std::optional<qint64> countSystemCalls(const QStringList& arguments,
                                              const QByteArray& call = "total") {
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    QTemporaryFile summary;
    if (strace.isEmpty() || !summary.open()) {
        return std::nullopt;
    }
    QProcess run;
    run.start(strace, QStringList{QStringLiteral("-f"), QStringLiteral("-c"), QStringLiteral("-o"),
                                  summary.fileName(), QCoreApplication::applicationFilePath()} +
                          arguments);
    if (!run.waitForFinished(-1) || run.exitCode() != 0) {
        return std::nullopt;
    }
    // Lines of "% time  seconds  usecs/call  calls  [errors]  name", the last one "total".
    // A call never made has no line.
    std::optional<qint64> found;
    for (const QByteArray& line : summary.readAll().trimmed().split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        bool ok = false;
        const qint64 calls = columns.size() >= 5 ? columns.at(3).toLongLong(&ok) : 0;
        if (ok && columns.last() == call) {
            return calls;
        }
        if (ok && columns.last() == "total") {
            found = 0;
        }
    }
    return found;
}
