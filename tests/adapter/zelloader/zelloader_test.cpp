#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "adapter/zelloader/autostartentry.h"
#include "platform/process/privatemessage.h"
#include "platform/registry/registry.h"
#include "tests/adapter/zelloader/loadermachine.h"
#include "tests/support/titledprograms.h"

using namespace Qt::StringLiterals;

namespace {

const QString kRunKey = uR"(Software\Microsoft\Windows\CurrentVersion\Run)"_s;
const QString kTitle = u"ZEL Auto Loader"_s;

std::optional<QString> runValue() {
    const std::optional<platform::RegKey> key = platform::Registry::localMachine().open(kRunKey);
    const std::optional<platform::RegValue> value = key ? key->value(kTitle) : std::nullopt;
    return value ? value->text() : std::nullopt;
}

// The loader started as a program, and the loaders it leaves running.
class ZelloaderTest : public ::testing::Test {
protected:
    QProcess& start(const QStringList& arguments = {}, const QString& program = {}) {
        return loaders_.start(arguments, program);
    }
    int runToEnd(const QStringList& arguments, const QString& program = {}) {
        return loaders_.runToEnd(arguments, program);
    }
    bool listening() const { return loaders_.listening(); }
    // Gives the running loader time to act on what changed.
    static void pause() { QThread::msleep(400); }

    static QList<int> zombiesOf(qint64 pid) {
        QList<int> zombies;
        for (const QString& entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
            QFile stat(u"/proc/"_s + entry + u"/stat"_s);
            if (!stat.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
            if (fields.size() > 1 && fields[0] == "Z" && fields[1].toLongLong() == pid) {
                zombies << entry.toInt();
            }
        }
        return zombies;
    }

    LoaderMachine m;

private:
    TitledPrograms loaders_{QStringLiteral(TW_ZELLOADER), kTitle};
};

}  // namespace

TEST_F(ZelloaderTest, ArrivingDevicesStartTheirListOncePerArrivalUntilRemove) {
    m.plug(u"A"_s, uR"(C:\tools\rec present)"_s);
    QProcess& loader = start();
    ASSERT_TRUE(listening());
    EXPECT_EQ(m.recorder.waitFor(1).size(), 1);

    m.plug(u"B"_s, uR"("C:\tools\rec args" "a b" x;y)"_s);
    QList<RecorderRuns::Run> runs = m.recorder.waitFor(2);
    ASSERT_EQ(runs.size(), 2);
    // The program sees its name as the command line gave it.
    EXPECT_EQ(runs[1].arguments, QStringList({uR"(C:\tools\rec args)"_s, u"a b"_s, u"x;y"_s}));
    EXPECT_EQ(runs[1].descriptors, QList<int>({0, 1, 2}));

    m.devices.remove(u"B.dev"_s);
    pause();
    m.plug(u"B"_s, uR"("C:\tools\rec args" again)"_s);
    EXPECT_EQ(m.recorder.waitFor(3).size(), 3);
    pause();
    EXPECT_EQ(m.recorder.runs().size(), 3);
    EXPECT_EQ(zombiesOf(loader.processId()), QList<int>());

    EXPECT_EQ(runToEnd({u"-remove"_s}), 0);
    EXPECT_TRUE(loader.waitForFinished(5000));
    EXPECT_EQ(loader.exitCode(), 0);
}

TEST_F(ZelloaderTest, MessagesOfOtherProgramsNeitherEndNorMisleadTheLoader) {
    QProcess& loader = start();
    ASSERT_TRUE(listening());
    const struct {
        quint32 message;
        quint64 wParam;
        qint64 lParam;
    } posted[] = {
        {0x0219, 0x8000, 1},       // an arrival whose record lies at a small address
        {0x0219, 0x8004, 0x100},   // a removal likewise
        {0x0219, 0x8000, -1},      // an address no process has
        {0x0219, 0x0007, 0x1000},  // another event with a record
        {0x0401, 0, 0},            // a message the loader does not define
    };
    for (const auto& p : posted) {
        EXPECT_TRUE(platform::postPrivateMessage(kTitle, p.message, p.wParam, p.lParam));
    }
    pause();
    ASSERT_EQ(loader.state(), QProcess::Running);
    // It still starts the list of a device that arrives.
    m.plug(u"A"_s, uR"(C:\tools\rec after)"_s);
    EXPECT_EQ(m.recorder.waitFor(1).size(), 1);
    EXPECT_EQ(runToEnd({u"-remove"_s}), 0);
    EXPECT_TRUE(loader.waitForFinished(5000));
    EXPECT_EQ(loader.exitStatus(), QProcess::NormalExit);
}

TEST_F(ZelloaderTest, OneLoaderAtATime) {
    m.plug(u"A"_s, uR"(C:\tools\rec once)"_s);
    QProcess& first = start();
    ASSERT_TRUE(listening());
    EXPECT_EQ(runToEnd({}), 0);
    EXPECT_EQ(runToEnd({u"-SETUP"_s, u"-Remove"_s}), 0);  // a loader like any other
    pause();
    EXPECT_EQ(m.recorder.runs().size(), 1);
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(ZelloaderTest, SetupRegistersTheLoaderAndStartsItAndRemoveUndoesIt) {
    // A program whose path has blanks, and a value with "$" for the log-on start's quoting.
    const QString program = m.config.filePath(u"zel $HOME tools/zelloader"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TW_ZELLOADER), program));
    m.plug(u"A"_s, uR"(C:\tools\rec setup)"_s);
    // Every argument counts, however long the ones before.
    EXPECT_EQ(runToEnd({QString(200, u'x'), u"-setup"_s, u"-remove"_s}, program), 0);
    EXPECT_EQ(runValue(), program);
    const AutostartEntry entry(kTitle);
    QFile desktop(entry.path());
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        desktop.readAll().contains("\nExec=" + AutostartEntry::ExecLine(program).toUtf8() + "\n"));
    ASSERT_TRUE(listening());
    EXPECT_EQ(m.recorder.waitFor(1).size(), 1);

    // A second setup starts a loader that ends at once.
    EXPECT_EQ(runToEnd({u"-setup"_s}), 0);
    pause();
    EXPECT_EQ(m.recorder.runs().size(), 1);

    EXPECT_EQ(runToEnd({u"foo"_s, u"-remove"_s, u"-setup"_s}), 0);
    EXPECT_FALSE(runValue());
    EXPECT_FALSE(QFile::exists(entry.path()));
    QDeadlineTimer deadline(5000);
    while (platform::postPrivateMessage(kTitle, 0x0400, 0, 0) && !deadline.hasExpired()) {
        QThread::msleep(20);
    }
    EXPECT_FALSE(platform::postPrivateMessage(kTitle, 0x0400, 0, 0));
    // Without a loader, removing is quiet.
    EXPECT_EQ(runToEnd({u"-remove"_s}), 0);
}

TEST(AutostartEntryTest, ExecQuotesThePathAsOneArgument) {
    const struct {
        QString program;
        QString exec;
    } cases[] = {
        {u"/opt/zel/zelloader"_s, u"\"/opt/zel/zelloader\""_s},
        {u"/opt/my tools/zel$x`y\"z"_s, uR"("/opt/my tools/zel\\$x\\`y\\"z")"_s},
        {u"/opt/a\\b/100%"_s, uR"("/opt/a\\\\b/100%%")"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AutostartEntry::ExecLine(c.program), c.exec) << c.program.toStdString();
    }
}
