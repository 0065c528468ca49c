/*
 * Starts helper programs for a test and keeps every QProcess it starts; at the end it posts one
 * quit message to the shared window title, then reaps each process.
 */
#include "tests/support/titledprograms.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include "platform/process/privatemessage.h"
#include "platform/process/runtimefolder.h"

namespace {
// kQuit asks the programs under the title to end, and kUser is posted only to see whether a
// program accepts it; kWait is the millisecond limit for runToEnd and listening.
constexpr quint32 kQuit = 0x0012;
constexpr quint32 kUser = 0x0400;
constexpr int kWait = 10000;
}  // namespace

TitledPrograms::TitledPrograms(QString program, QString title)
    : program_(std::move(program)), title_(std::move(title)) {}

TitledPrograms::~TitledPrograms() {
    platform::postPrivateMessage(title_, kQuit, 0, 0);
    for (QProcess* process : processes_) {
        // A program that ignores the quit gets three seconds, then is killed and waited on again,
        // so each process holds the destructor for at most about six seconds.
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
        delete process;
    }
}

QProcess& TitledPrograms::start(const QStringList& arguments, const QString& program) {
    auto* process = new QProcess;
    processes_ << process;
    process->start(program.isEmpty() ? program_ : program, arguments);
    EXPECT_TRUE(process->waitForStarted(5000));
    return *process;
}

int TitledPrograms::runToEnd(const QStringList& arguments, const QString& program) {
    QProcess& process = start(arguments, program);
    EXPECT_TRUE(process.waitForFinished(kWait));
    // A crash gives -1 instead of whatever exit code QProcess holds.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool TitledPrograms::listening() const {
    const std::optional<QString> socket = platform::runtimeFileFor(title_, QStringLiteral(".sock"));
    QDeadlineTimer deadline(kWait);
    while (!deadline.hasExpired()) {
        // The socket file alone is not enough, the post must also succeed; with no runtime path
        // the loop just polls every 20 ms until the deadline and returns false.
        if (socket && QFile::exists(*socket) && platform::postPrivateMessage(title_, kUser, 0, 0)) {
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}
