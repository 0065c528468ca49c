/*
 * Tests how the process layer finds and starts programs. findProgram resolves drive-letter paths
 * through the machine's mapped drives, absolute host paths and bare names searched along PATH, but
 * never looks in the current folder. startDetached runs a program with each argument passed
 * unchanged and no extra descriptors, and leaves no child for this process to reap. It returns
 * false for an empty list, a missing file or a file that cannot run. Copies of the recorder
 * program, placed under names each case chooses, are the programs being found and started.
 */
#include "platform/process/processstart.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/support/machinefixture.h"
#include "tests/support/recorderruns.h"

using namespace Qt::StringLiterals;
namespace process = platform::process;

namespace {

// A folder holding a copy of the recorder under a name of the case's choosing.
QString copyRecorder(const QString& folder, const QString& name) {
    // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void, and this one returns the path.
    const QString path = QDir(folder).filePath(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(QFile::copy(RecorderRuns::program(), path));
    return path;
}

}  // namespace

TEST(ProcessStartTest, FindsDriveLetterHostAndPathProgramsButNeverTheCurrentFolder) {
    MachineFixture machine;
    const QString drive = machine.mapDrive(u'C');
    // The folder name holds a space, and below it is reached as c:\tools dir\REC, so the drive
    // letter, folder and file name must all match without regard to case.
    const QString onDrive = copyRecorder(drive + u"/Tools Dir"_s, u"rec"_s);
    const QString onPath = copyRecorder(machine.folder() + u"/bin"_s, u"twrec"_s);
    const QString inCurrent = copyRecorder(machine.folder() + u"/here"_s, u"herec"_s);
    // PATH opens with a relative entry and holds only the bin folder with twrec besides /usr/bin,
    // so of the three copies only twrec can be found by bare name.
    qputenv("PATH", QFile::encodeName(u"relative:"_s + machine.folder() + u"/bin:/usr/bin"_s));
    const QString previous = QDir::currentPath();
    // The current folder becomes the one holding herec, so bare, ./ and backslash-relative names
    // would find it if findProgram looked there; it is restored after the lookups.
    QDir::setCurrent(machine.folder() + u"/here"_s);

    // Backslashes stand for slashes, and every part differs in case from the copy on disk.
    EXPECT_EQ(process::findProgram(uR"(c:\tools dir\REC)"_s), onDrive);
    EXPECT_EQ(process::findProgram(onPath), onPath);
    EXPECT_EQ(process::findProgram(u"twrec"_s), onPath);
    EXPECT_FALSE(process::findProgram(u"herec"_s));
    EXPECT_FALSE(process::findProgram(u"./herec"_s));
    EXPECT_FALSE(process::findProgram(uR"(here\herec)"_s));
    // The fixture maps only C:, so Z: has no host folder behind it.
    EXPECT_FALSE(process::findProgram(uR"(Z:\rec)"_s));
    // The mapped drive itself exists but is a folder.
    EXPECT_FALSE(process::findProgram(drive));  // a folder is no program
    QDir::setCurrent(previous);
    // The herec copy is still in place, so the failed lookups above came from the search rules and
    // not from a missing file.
    EXPECT_EQ(QFileInfo(inCurrent).fileName(), u"herec"_s);
}

TEST(ProcessStartTest, StartedProgramGetsItsArgumentsNoDescriptorAndNoParent) {
    RecorderRuns recorder;
    recorder.exportFolder();
    // A descriptor that a careless start would pass on.
    const int leaked = open("/dev/null", O_RDONLY);
    // Descriptors 0 to 2 are already open, so this one is 3 or above; the child must report
    // exactly 0, 1 and 2.
    ASSERT_GE(leaked, 3);

    // A space, a semicolon, a shell substitution and a non-ASCII letter must each arrive as one
    // unchanged argument, which holds only if nothing splits or expands them.
    EXPECT_TRUE(process::startDetached(
        {RecorderRuns::program(), u"a b"_s, u"x;y"_s, u"$(touch /tmp/no)"_s, u"é"_s}));
    const QList<RecorderRuns::Run> runs = recorder.waitFor(1);
    close(leaked);

    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].arguments, QStringList({RecorderRuns::program(), u"a b"_s, u"x;y"_s,
                                              u"$(touch /tmp/no)"_s, u"é"_s}));
    EXPECT_EQ(runs[0].descriptors, QList<int>({0, 1, 2}));
    // Nothing is left for this process to reap.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(ProcessStartTest, MissingOrUnrunnableProgramsAreNotStarted) {
    QTemporaryDir dir;
    QFile text(dir.filePath(u"notes"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("#!/nonexistent/interpreter\n");
    text.close();
    text.setPermissions(text.permissions() | QFile::ExeOwner);

    // The script is executable but names an interpreter that does not exist, so starting it still
    // has to be reported as a failure.
    EXPECT_FALSE(process::startDetached({}));
    EXPECT_FALSE(process::startDetached({dir.filePath(u"missing"_s)}));
    EXPECT_FALSE(process::startDetached({text.fileName()}));
    // Failed starts leave no child behind either.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}
