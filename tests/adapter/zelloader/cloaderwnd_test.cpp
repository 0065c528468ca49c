/*
 * Tests that the loader window starts each plugged device's autoloader list once per arrival,
 * judged by the recorded runs of a program that logs its arguments. Devices are plugged into the
 * machine before window() creates the window, so OnCreate sees them. Later arrivals and removals
 * are fed as WM_DEVICECHANGE records through deviceChange.
 */
#include "adapter/zelloader/cloaderwnd.h"

#include <gtest/gtest.h>

#include "adapter/adapterinterfaceguid.h"
#include "adapter/devbroadcastdeviceinterface.h"
#include "platform/devices/filedevicetree.h"
#include "tests/adapter/zelloader/loadermachine.h"

using platform::RegValue;
using namespace Qt::StringLiterals;

namespace {

// The loader's window over the machine's devices, made as the loader makes it.
class LoaderWindowTest : public ::testing::Test {
protected:
    CLoaderWnd& window() {
        if (!window_) {
            tree_ = std::make_unique<platform::FileDeviceTree>(m.machine.folder());
            window_ = std::make_unique<CLoaderWnd>(*tree_);
            EXPECT_EQ(window_->OnCreate(), 0);
        }
        return *window_;
    }
    void deviceChange(quintptr event, const QString& path) {
        const DevBroadcastDeviceInterface record{32, 5, 0, AdapterInterfaceGuid, path};
        window().WindowProc(WM_DEVICECHANGE, event, reinterpret_cast<qintptr>(&record));
    }
    // The arguments of every run after the program's own name.
    QList<QStringList> runs(qsizetype count) {
        QList<QStringList> all;
        for (const RecorderRuns::Run& run : m.recorder.waitFor(count)) {
            all << run.arguments.mid(1);
        }
        // Sorted, because runs of different items and devices finish in no fixed order.
        std::sort(all.begin(), all.end());
        return all;
    }

    LoaderMachine m;

private:
    std::unique_ptr<platform::FileDeviceTree> tree_;
    std::unique_ptr<CLoaderWnd> window_;
};

}  // namespace

TEST_F(LoaderWindowTest, ItemsOfTheListStartInTurnExpandedAndWithoutLeadingBlanks) {
    qputenv("TW_TOOLS", R"(C:\tools)");
    // A 300-character value makes the fifth case's first item too long once expanded.
    qputenv("TW_LONG", QByteArray(300, 'x'));
    const struct {
        const char* what;
        QString autoLoader;
        QList<QStringList> runs;
    } cases[] = {
        {"two items, the second with a reference",
         uR"(C:\tools\rec one, %TW_TOOLS%\rec two)"_s,
         {{u"one"_s}, {u"two"_s}}},
        {"empty items", uR"(C:\tools\rec a,,C:\tools\rec b,)"_s, {{u"a"_s}, {u"b"_s}}},
        {"quoting, no shell",
         uR"("C:\tools\rec args" "a b" x;y $(id) |z)"_s,
         {{u"a b"_s, u"x;y"_s, u"$(id)"_s, u"|z"_s}}},
        {"a missing program before a good one",
         uR"(C:\tools\none, C:\tools\rec good)"_s,
         {{u"good"_s}}},
        {"an item too long once expanded",
         uR"(C:\tools\rec %TW_LONG%,C:\tools\rec short)"_s,
         {{u"short"_s}}},
        {"a host path and an unknown reference",
         m.toolsFolder + u"/rec %TW_NONE%"_s,
         {{u"%TW_NONE%"_s}}},
    };
    int device = 0;
    for (const auto& c : cases) {
        m.plug(QStringLiteral("D%1").arg(++device), c.autoLoader);
    }
    // The six cases expect eight runs: two each for the first two lists and one for each of the
    // others.
    window();
    const QList<RecorderRuns::Run> all = m.recorder.waitFor(8);
    QList<QStringList> got;
    for (const RecorderRuns::Run& run : all) {
        got << run.arguments.mid(1);
        // Each started program gets exactly descriptors 0, 1 and 2.
        EXPECT_EQ(run.descriptors, QList<int>({0, 1, 2}));
    }
    QList<QStringList> expected;
    for (const auto& c : cases) {
        expected << c.runs;
    }
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    // Every device counts as handled, even those whose items started nothing.
    EXPECT_EQ(window().handledPaths.size(), device);
}

TEST_F(LoaderWindowTest, AListRunsOncePerArrival) {
    m.plug(u"A"_s, uR"(C:\tools\rec A)"_s);
    window();
    EXPECT_EQ(runs(1).size(), 1);
    deviceChange(kEventArrival, m.path(u"A"_s));
    // Asking for two runs yields one: neither the repeat arrival nor the one in lower case starts
    // the list again.
    deviceChange(kEventArrival, m.path(u"A"_s).toLower());
    EXPECT_EQ(runs(2).size(), 1);

    // A removal in other case forgets the path.
    deviceChange(kEventRemoveComplete, m.path(u"A"_s).toUpper());
    EXPECT_TRUE(window().handledPaths.isEmpty());
    deviceChange(kEventArrival, m.path(u"A"_s));
    EXPECT_EQ(runs(2).size(), 2);
    // Other events and records of another type change nothing.
    DevBroadcastDeviceInterface volume{32, 2, 0, AdapterInterfaceGuid, m.path(u"A"_s)};
    window().WindowProc(WM_DEVICECHANGE, kEventRemoveComplete, reinterpret_cast<qintptr>(&volume));
    window().WindowProc(WM_DEVICECHANGE, kEventTreeChanged, 0);
    EXPECT_EQ(window().handledPaths.size(), 1);
}

TEST_F(LoaderWindowTest, ADeviceWithoutAReadableListIsHandledAndStartsNothing) {
    m.devices.write(u"bare.dev"_s, DeviceFolder::adapter(u"USB\\BARE"_s));
    // A list of 260 characters starts nothing; a binary value ending in NUL and an expandable text
    // value both run.
    m.plug(u"BIG"_s, QString(260, u'x'));
    m.plug(u"BINARY"_s, RegValue::fromBinary(QByteArray(R"(C:\tools\rec binary)") + '\0'));
    m.plug(u"EXPAND"_s, RegValue::fromText(uR"(C:\tools\rec expand)"_s, RegValue::ExpandText));
    window();
    EXPECT_EQ(runs(2), QList<QStringList>({{u"binary"_s}, {u"expand"_s}}));
    // The device without a list and the one whose list is too long count as handled along with the
    // two that ran.
    EXPECT_EQ(window().handledPaths.size(), 4);
}
