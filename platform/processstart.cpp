/*
 * Resolves a program to an executable host file and starts it detached with fork and execv.
 * Arguments are encoded before forking. A middle process forks the program and exits, and a
 * close-on-exec pipe tells the parent whether exec happened.
 */
#include "platform/processstart.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <vector>

#include "platform/machine.h"

namespace platform::process {

namespace {

bool executable(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// Every descriptor from 3 up closes when the program starts. Runs between fork and exec, so
// only calls that are safe there.
void closeOnExecFrom3() {
    // Where close_range fails, each descriptor below the soft limit (1024 when the limit is
    // unknown) is marked one at a time.
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) {
        return;
    }
    struct rlimit limit {};
    const rlim_t last = getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
    for (rlim_t fd = 3; fd < last; ++fd) {
        fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    }
}

void writeErrno(int fd) {
    const int error = errno;
    while (write(fd, &error, sizeof error) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::optional<QString> findProgram(const QString& program) {
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (driveLetter.match(program).hasMatch()) {
        const std::optional<QString> host = Machine::current().drives().toHost(program);
        return host && executable(*host) ? host : std::nullopt;
    }
    if (program.startsWith(u'/')) {
        return executable(program) ? std::optional<QString>(program) : std::nullopt;
    }
    // "bin/tool" or "..\tool" gives nothing, so no relative path resolves against the current
    // folder.
    if (program.isEmpty() || program.contains(u'/') || program.contains(u'\\')) {
        return std::nullopt;
    }
    const QStringList folders = qEnvironmentVariable("PATH").split(u':');
    for (const QString& folder : folders) {
        // Empty or relative PATH entries would search the current folder.
        if (!folder.startsWith(u'/')) {
            continue;
        }
        const QString candidate = QDir(folder).filePath(program);
        if (executable(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool startDetached(const QStringList& arguments) {
    const std::optional<QString> program =
        arguments.isEmpty() ? std::nullopt : findProgram(arguments.first());
    if (!program) {
        return false;
    }
    // Everything the child needs is made before the fork.
    const QByteArray path = QFile::encodeName(*program);
    std::vector<QByteArray> encoded;
    for (const QString& argument : arguments) {
        encoded.push_back(argument.toUtf8());
    }
    // Points into encoded's byte arrays and ends with the nullptr that execv requires.
    std::vector<char*> argv;
    for (QByteArray& argument : encoded) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t middle = fork();
    if (middle == 0) {
        // The middle process ends at once, so the program belongs to nobody here.
        const pid_t programPid = fork();
        if (programPid != 0) {
            if (programPid < 0) {
                // A failed second fork reports errno, since the middle process still exits 0.
                writeErrno(report[1]);
            }
            _exit(0);
        }
        closeOnExecFrom3();
        execv(path.constData(), argv.data());
        writeErrno(report[1]);
        // Reached only when execv fails, after errno has gone down the pipe.
        _exit(127);
    }
    close(report[1]);
    bool started = false;
    if (middle > 0) {
        int status = 0;
        // The middle process exits at once, so this wait is short; the read then waits until the
        // program execs or reports.
        while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
        }
        // Nothing comes through the pipe once exec has closed it.
        int error = 0;
        ssize_t got = 0;
        while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
        }
        // End-of-file with nothing read means the write end closed on exec; an int of errno means
        // a failure.
        started = got == 0;
    }
    close(report[0]);
    return started;
}

}  // namespace platform::process
