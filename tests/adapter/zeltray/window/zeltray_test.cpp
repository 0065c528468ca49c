/*
 * Runs the built zeltray program against a machine folder and checks how it starts, ends and
 * answers restarts. TitledPrograms starts copies of it and tells whether a window with the tray
 * title is listening; AdapterMachine m holds the device files and the registry text, where a
 * running monitor keeps a ZELDevIndex value that has to be gone once it ends.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include "adapter/windowmessages.h"
#include "platform/process/privatemessage.h"
#include "tests/adapter/zeltray/adaptermachine.h"
#include "tests/support/privateruntime.h"
#include "tests/support/titledprograms.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTitle = u"ZEL System Tray"_s;

// zeltray started as a program on a machine with devices/, and the monitors it leaves running.
class ZeltrayTest : public ::testing::Test {
protected:
    QProcess& start(const QStringList& arguments = {}) { return trays_.start(arguments); }
    // A monitor that listens under its title.
    QProcess& startMonitor() {
        QProcess& tray = start();
        EXPECT_TRUE(listening());
        return tray;
    }
    int runToEnd(const QStringList& arguments) { return trays_.runToEnd(arguments); }
    bool listening() const { return trays_.listening(); }
    // A clean end: finished within ten seconds, a normal exit and code 0.
    static bool ended(QProcess& tray) {
        return tray.waitForFinished(10000) && tray.exitStatus() == QProcess::NormalExit &&
               tray.exitCode() == 0;
    }

    PrivateRuntime runtime;
    AdapterMachine m;

private:
    TitledPrograms trays_{QStringLiteral(TW_ZELTRAY), kTitle};
};

}  // namespace

TEST_F(ZeltrayTest, EndIsLookedForInEveryArgumentAndCaseCounts) {
    m.addDevice(u"A"_s);
    // "-end" ends the running monitor wherever it appears, even inside one argument with spaces or
    // after a 200-character one; "-END" does not.
    const QList<std::pair<QStringList, bool>> cases{
        {{u"-end"_s}, true},         {{u"foo"_s, u"-end"_s, u"bar"_s}, true},
        {{u"foo -end bar"_s}, true}, {{QString(200, u'x'), u"-end"_s}, true},
        {{u"-END"_s}, false},
    };
    for (const auto& [arguments, ends] : cases) {
        SCOPED_TRACE(arguments.join(u' ').left(40).toStdString());
        QProcess& monitor = startMonitor();
        ASSERT_TRUE(m.registryText().contains("ZELDevIndex"));
        // The ending copy itself exits 0 in every row.
        EXPECT_EQ(runToEnd(arguments), 0);
        if (ends) {
            EXPECT_TRUE(ended(monitor));
            // The monitor's ending deleted the device's number.
            EXPECT_FALSE(m.registryText().contains("ZELDevIndex"));
        } else {
            // Still running after half a second, so WM_QUIT to its title ends it before the next
            // row.
            EXPECT_FALSE(monitor.waitForFinished(500));
            platform::postPrivateMessage(kTitle, WM_QUIT, 0, 0);
            EXPECT_TRUE(ended(monitor));
        }
    }
}

TEST_F(ZeltrayTest, WithoutAMonitorEndEndsAloneAndEndInCapitalsBecomesOne) {
    // With no monitor, -end exits 0 at once.
    EXPECT_EQ(runToEnd({u"-end"_s}), 0);
    // "-END" is not the ending switch, so this copy becomes the monitor.
    QProcess& capitals = start({u"-END"_s});
    EXPECT_TRUE(listening());
    // A second monitor ends at once.
    EXPECT_EQ(runToEnd({}), 0);
    EXPECT_EQ(capitals.state(), QProcess::Running);
}

TEST_F(ZeltrayTest, AnOldSystemGetsNoMonitor) {
    m.addDevice(u"A"_s);
    // With the system version set to 3.51 the program exits 0 and never writes ZELDevIndex.
    m.machine.set(u"System"_s, u"Version"_s, u"3.51"_s);
    EXPECT_EQ(runToEnd({}), 0);
    EXPECT_FALSE(m.registryText().contains("ZELDevIndex"));
}

TEST_F(ZeltrayTest, TheSessionEndingEndsTheMonitorInFull) {
    m.addDevice(u"A"_s);
    QProcess& monitor = startMonitor();
    ASSERT_TRUE(m.registryText().contains("ZELDevIndex"));
    ::kill(pid_t(monitor.processId()), SIGTERM);
    EXPECT_TRUE(ended(monitor));
    EXPECT_FALSE(m.registryText().contains("ZELDevIndex"));
}

TEST_F(ZeltrayTest, RestartsByNumberAndNodeReachTheListedDevice) {
    m.addDevice(u"A"_s);
    m.addDevice(u"B"_s);
    // Its start is refused: the restart leaves it stopped, where it can be seen.
    m.addDevice(u"C"_s, "Refuse=start\n");
    // C refuses its start, so a restart of it ends with Stopped=1, which the loop below can watch
    // for.
    startMonitor();
    const QByteArray a = m.devices.read(u"A-usb.dev"_s);
    const QByteArray b = m.devices.read(u"B-usb.dev"_s);

    EXPECT_TRUE(platform::postPrivateMessage(kTitle, WM_TRAY_RESTART_DEVNODE, 0, 0x7FFF0000));
    EXPECT_TRUE(platform::postPrivateMessage(kTitle, WM_TRAY_RESTART_INDEX, 0, 0x1203));
    // The messages are posted, so the result is polled every 20 ms for up to 5 seconds.
    QDeadlineTimer deadline(5000);
    while (!m.devices.read(u"C-usb.dev"_s).contains("Stopped=1") && !deadline.hasExpired()) {
        QThread::msleep(20);
    }
    EXPECT_TRUE(m.devices.read(u"C-usb.dev"_s).contains("Stopped=1"));
    // A and B must be untouched and the monitor still listening after both restarts.
    EXPECT_EQ(m.devices.read(u"A-usb.dev"_s), a);
    EXPECT_EQ(m.devices.read(u"B-usb.dev"_s), b);
    EXPECT_TRUE(listening());
}
