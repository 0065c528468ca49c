/*
 * Checks HiddenProcess. start runs an argument list directly, with no shell, and returns null when
 * the program cannot start. exitCode reports StillActive until the program ends. wait takes a
 * timeout in milliseconds, or -1 for no limit. Destroying the handle, or calling terminate, kills
 * the child and reaps it, so waitpid finds no child left.
 */
#include "platform/process/hiddenprocess.h"

#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/recorderruns.h"

using namespace Qt::StringLiterals;
using platform::HiddenProcess;

TEST(HiddenProcessTest, RunningProgramReadsStillActiveUntilItEndsWithItsCode) {
    std::unique_ptr<HiddenProcess> sleeper = HiddenProcess::start({u"sleep"_s, u"0.3"_s});
    ASSERT_TRUE(sleeper);
    EXPECT_GT(sleeper->id(), 0);
    // Signal 0 only tests that the pid exists.
    EXPECT_EQ(kill(sleeper->id(), 0), 0);
    EXPECT_EQ(sleeper->exitCode(), HiddenProcess::StillActive);
    // 10 ms is far short of the 0.3 s sleep, so the wait must time out.
    EXPECT_FALSE(sleeper->wait(10));
    EXPECT_TRUE(sleeper->wait(5000));
    EXPECT_EQ(sleeper->exitCode(), 0);

    std::unique_ptr<HiddenProcess> failing = HiddenProcess::start({u"false"_s});
    ASSERT_TRUE(failing);
    EXPECT_TRUE(failing->wait(-1));
    EXPECT_EQ(failing->exitCode(), 1);
}

TEST(HiddenProcessTest, ArgumentsReachTheProgramUnreadByAnyShell) {
    RecorderRuns recorder;
    recorder.exportFolder();
    const QStringList arguments = {RecorderRuns::program(), u"a & del x"_s, u"%PATH%"_s,
                                   u"| >> out"_s};
    std::unique_ptr<HiddenProcess> run = HiddenProcess::start(arguments);
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->wait(5000));
    EXPECT_EQ(run->exitCode(), 0);
    const QList<RecorderRuns::Run> runs = recorder.runs();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].arguments, arguments);
    // The child holds only stdin, stdout and stderr; no other descriptor of the test process
    // reaches it.
    EXPECT_EQ(runs[0].descriptors, QList<int>({0, 1, 2}));
}

TEST(HiddenProcessTest, EndingTheHandleEndsTheProgramAndLeavesNothingToReap) {
    pid_t pid = 0;
    {
        std::unique_ptr<HiddenProcess> sleeper = HiddenProcess::start({u"sleep"_s, u"60"_s});
        ASSERT_TRUE(sleeper);
        pid = sleeper->id();
    }
    // After the handle is destroyed the pid is gone and waitpid reports no children at all, which
    // assumes the test process has no other child.
    EXPECT_EQ(kill(pid, 0), -1);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);

    std::unique_ptr<HiddenProcess> stopped = HiddenProcess::start({u"sleep"_s, u"60"_s});
    ASSERT_TRUE(stopped);
    stopped->terminate();
    // A SIGKILL is reported shell-style, as 128 + 9 = 137.
    EXPECT_EQ(stopped->exitCode(), 128 + SIGKILL);
}

TEST(HiddenProcessTest, ProgramThatCannotStartGivesNoHandle) {
    QTemporaryDir dir;
    // Neither an empty list nor a missing program may leave an unreaped child.
    EXPECT_FALSE(HiddenProcess::start({}));
    EXPECT_FALSE(HiddenProcess::start({dir.filePath(u"missing"_s)}));
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}
