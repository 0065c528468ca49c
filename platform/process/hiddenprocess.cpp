/*
 * Starts a child through process::startChild and pairs its pid with a pidfd that becomes readable
 * when the child ends. The exit code is collected once by a non-blocking waitpid and cached in
 * code_, so later polls never wait on the pid again. Destruction kills and reaps a child that is
 * still running before closing the descriptor.
 */
#include "platform/process/hiddenprocess.h"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/process/processstart.h"

namespace platform {

std::unique_ptr<HiddenProcess> HiddenProcess::start(const QStringList& arguments) {
    const std::optional<pid_t> pid = process::startChild(arguments);
    if (!pid) {
        return nullptr;
    }
    // Without a pidfd the child cannot be watched, so it is killed and reaped here rather than
    // left running or unreaped.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, *pid, 0));
    if (pidfd < 0) {
        kill(*pid, SIGKILL);
        while (waitpid(*pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        return nullptr;
    }
    return std::unique_ptr<HiddenProcess>(new HiddenProcess(*pid, pidfd));
}

HiddenProcess::HiddenProcess(pid_t pid, int pidfd) : pid_(pid), pidfd_(pidfd) {}

HiddenProcess::~HiddenProcess() {
    terminate();
    close(pidfd_);
}

bool HiddenProcess::poll() {
    if (code_) {
        return true;
    }
    int status = 0;
    pid_t got = 0;
    while ((got = waitpid(pid_, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (got != pid_) {
        return false;
    }
    // A child ended by SIGKILL (signal 9) reads 128 + 9 = 137.
    code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

int HiddenProcess::exitCode() {
    return poll() ? *code_ : StillActive;
}

bool HiddenProcess::wait(int msecs) {
    if (poll()) {
        return true;
    }
    pollfd end{pidfd_, POLLIN, 0};
    while (::poll(&end, 1, msecs) < 0 && errno == EINTR) {
    }
    return poll();
}

void HiddenProcess::terminate() {
    if (!poll()) {
        kill(pid_, SIGKILL);
        wait(-1);
    }
}

}  // namespace platform
