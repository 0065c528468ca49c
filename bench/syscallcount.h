#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <optional>

// The number of system calls that this program makes when run again with the arguments given,
// counted by strace; nothing when strace is not there or the run fails.
inline std::optional<qint64> countSystemCalls(const QStringList& arguments) {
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
    // The last line: "100.00  seconds  usecs/call  calls  [errors]  total".
    const QList<QByteArray> lines = summary.readAll().trimmed().split('\n');
    const QList<QByteArray> total =
        lines.isEmpty() ? QList<QByteArray>() : lines.last().simplified().split(' ');
    if (total.size() < 5 || total.last() != "total") {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 calls = total.at(3).toLongLong(&ok);
    return ok ? std::optional(calls) : std::nullopt;
}
