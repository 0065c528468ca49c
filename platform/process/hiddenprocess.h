#pragma once

#include <sys/types.h>

#include <QStringList>
#include <memory>
#include <optional>

namespace platform {

// A program started without a window from an argument list (never through a shell) and
// polled for its exit code, as the system's process handles are. Destroying the handle ends a
// program still running: nothing we start outlives the command that waits for it.
class HiddenProcess {
public:
    // What the exit code reads while the program runs.
    static constexpr int StillActive = 259;

    // Nothing when the program (arguments[0], found as process::findProgram finds it) could
    // not be started.
    static std::unique_ptr<HiddenProcess> start(const QStringList& arguments);
    ~HiddenProcess();
    HiddenProcess(const HiddenProcess&) = delete;
    HiddenProcess& operator=(const HiddenProcess&) = delete;

    pid_t id() const { return pid_; }
    // StillActive while it runs; then its exit status, or 128 + the signal that ended it.
    int exitCode();
    // Waits at most msecs (negative: without end) for the program to end; whether it has.
    bool wait(int msecs);
    // A descriptor that becomes readable when the program ends, for an event loop to watch.
    int endNotice() const { return pidfd_; }
    // Ends the program now (it is killed) and waits for it.
    void terminate();

private:
    HiddenProcess(pid_t pid, int pidfd);
    bool poll();

    pid_t pid_;
    int pidfd_;
    std::optional<int> code_;
};

}  // namespace platform
