/*
 * Resolves a program name to an executable host file and starts it with fork and execv, with no
 * shell. Arguments are encoded before forking. The child marks descriptors from 3 up
 * close-on-exec, and a failed exec writes errno into a close-on-exec pipe, so the parent learns of
 * success by reading end-of-file. startDetached forks twice so the program is not its child;
 * startChild keeps it as a child to reap.
 */
#include "platform/process/processstart.h"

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

#include "platform/machine/machine.h"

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
// The program and its arguments, made before the fork: the child may only exec them.
struct Launch {
    QByteArray path;
    std::vector<QByteArray> encoded;
    // Points into encoded's byte arrays and ends with the nullptr that execv requires.
    std::vector<char*> argv;
};

std::optional<Launch> prepare(const QStringList& arguments) {
    const std::optional<QString> program =
        arguments.isEmpty() ? std::nullopt : findProgram(arguments.first());
    if (!program) {
        return std::nullopt;
    }
    Launch launch{QFile::encodeName(*program), {}, {}};
    for (const QString& argument : arguments) {
        launch.encoded.push_back(argument.toUtf8());
    }
    for (QByteArray& argument : launch.encoded) {
        launch.argv.push_back(argument.data());
    }
    launch.argv.push_back(nullptr);
    return launch;
}

[[noreturn]] void execProgram(const Launch& launch, int report) {
    closeOnExecFrom3();
    execv(launch.path.constData(), launch.argv.data());
    writeErrno(report);
    // Reached only when execv fails, after errno has gone down the pipe; the parent reads the
    // pipe, not this status.
    _exit(127);
}

// Nothing comes through the report pipe once exec has closed it.
bool execReported(int report) {
    int error = 0;
    ssize_t got = 0;
    while ((got = read(report, &error, sizeof error)) < 0 && errno == EINTR) {
    }
    // got == 0 is end-of-file: every write end closed without a report, so exec succeeded; reading
    // an int means the child reported a failure.
    return got == 0;
}

void reap(pid_t child) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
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
    // A relative path with a folder part is refused, so nothing resolves against the current
    // folder: "bin/tool" gives nothing, while "tool" is searched in PATH.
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
    const std::optional<Launch> launch = prepare(arguments);
    int report[2];
    if (!launch || pipe2(report, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t middle = fork();
    if (middle == 0) {
        // The middle process ends at once, so the program belongs to nobody here.
        const pid_t programPid = fork();
        if (programPid != 0) {
            if (programPid < 0) {
                // A failed second fork writes errno, so the parent reads a failure even though the
                // middle process exits 0.
                writeErrno(report[1]);
            }
            _exit(0);
        }
        execProgram(*launch, report[1]);
    }
    close(report[1]);
    bool started = false;
    if (middle > 0) {
        // The middle process exits at once, so this wait is short; the read then waits until the
        // program execs or reports.
        reap(middle);
        started = execReported(report[0]);
    }
    close(report[0]);
    return started;
}

std::optional<pid_t> startChild(const QStringList& arguments) {
    const std::optional<Launch> launch = prepare(arguments);
    int report[2];
    if (!launch || pipe2(report, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        execProgram(*launch, report[1]);
    }
    close(report[1]);
    const bool started = child > 0 && execReported(report[0]);
    close(report[0]);
    // A child whose exec failed has exited with 127 and is reaped here, leaving the caller nothing
    // to reap.
    if (child > 0 && !started) {
        reap(child);
    }
    return started ? std::optional<pid_t>(child) : std::nullopt;
}

}  // namespace platform::process
