/*
 * Checks the tray's left and right menus through a TrayMachine: each case plugs devices in, starts
 * the machine, sends one mouse message to the icon and compares the one menu recorded in
 * menus.shown with the expected entries. Each entry is its text followed by its command id in
 * brackets, with "greyed" added when disabled. The ids follow the device's number: a left-menu
 * item is the number plus 1, and in the right menu a device's heading is the number plus 1 while
 * its Safely Remove and Properties items are 256 times the number plus 2 and plus 3.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/adapter/zeltray/window/traymachine.h"

using namespace Qt::StringLiterals;

namespace {

// One table row: plug prepares devices before start, mouseMessage is sent as the click, and
// entries is the whole expected menu in order.
struct MenuCase {
    const char* name;
    std::function<void(TrayMachine&)> plug;
    quint32 mouseMessage;
    QStringList entries;
};

}  // namespace

TEST(TrayMenusTest, EachVisibleDeviceHasItsEntry) {
    const QList<MenuCase> cases{
        {"one letter",
         [](TrayMachine& m) { m.addDevice(u"A"_s, "ACME Stick", u"E"_s); },
         WM_LBUTTONUP,
         {u"Safely Remove ACME Stick - Drive(E:) [2]"_s}},
        {"two letters",
         [](TrayMachine& m) { m.addDevice(u"A"_s, "ACME Stick", u"EF"_s); },
         WM_LBUTTONUP,
         {u"Safely Remove ACME Stick - Drives(E:, F:) [2]"_s}},
        {"no letter",
         [](TrayMachine& m) { m.addDevice(u"A"_s, "ACME Stick  "); },
         WM_LBUTTONUP,
         {u"Safely Remove ACME Stick [2]"_s}},
        {"a problem on its disk, whatever its letters",
         [](TrayMachine& m) {
             // A stopped disk turns the item into a disabled "Stopped" line without letters,
             // though E: was given.
             m.addDevice(u"A"_s, "ACME Stick", u"E"_s);
             m.stopDisk(u"A"_s);
         },
         WM_LBUTTONUP,
         {u"ACME Stick Stopped [2, greyed]"_s}},
        {"a hidden device is in no menu",
         [](TrayMachine& m) {
             // Hidden Stick still takes number 1 though setSettings with 1 keeps it out of the
             // menu, so ACME Stick is number 2 and its item id is 3.
             m.addDevice(u"A"_s, "Hidden Stick", u"E"_s);
             m.addDevice(u"B"_s, "ACME Stick", u"F"_s);
             m.adapter.setSettings(u"A"_s, 1);
         },
         WM_LBUTTONUP,
         {u"Safely Remove ACME Stick - Drive(F:) [3]"_s}},
        {"names are shown as they are",
         [](TrayMachine& m) { m.addDevice(u"A"_s, "Tom & Jerry %1 %s", u"E"_s); },
         WM_LBUTTONUP,
         {u"Safely Remove Tom & Jerry %1 %s - Drive(E:) [2]"_s}},
        {"right menu of device 2 on E:",
         [](TrayMachine& m) {
             // ZEL Flash Disk has no letter, so its heading has no drive part; ACME Stick, number
             // 2, gets ids 3, 514 and 515.
             m.addDevice(u"A"_s, "ZEL Flash Disk");
             m.addDevice(u"B"_s, "ACME Stick", u"E"_s);
         },
         WM_RBUTTONUP,
         {u"ZEL Flash Disk [2]"_s, u"  Safely Remove [258]"_s, u"  Properties [259]"_s,
          u"ACME Stick (E:) [3]"_s, u"  Safely Remove [514]"_s, u"  Properties [515]"_s}},
        {"right menu, a name with & and %1",
         [](TrayMachine& m) { m.addDevice(u"A"_s, "R&D %1", u"EF"_s); },
         WM_RBUTTONUP,
         {u"R&D %1 (E:, F:) [2]"_s, u"  Safely Remove [258]"_s, u"  Properties [259]"_s}},
    };
    // The no-letter row shows trailing spaces of a name dropped, and the rows with & and %1 show
    // names put in as they are, not formatted.
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        TrayMachine m;
        c.plug(m);
        m.start();
        EXPECT_EQ(m.click(c.mouseMessage), 1);
        // ASSERT so that shown[0] below is never read from an empty list.
        ASSERT_EQ(m.menus.shown.size(), 1);
        EXPECT_EQ(m.menus.shown[0], c.entries);
    }
}

// A, B and C take numbers 1 to 3; removing A's usb file frees 1 and D, added later, takes it. The
// left menu then lists Two, Four, Three: Four, id 2, sits ahead of Three though it came last.
TEST(TrayMenusTest, AFreedNumberGoesInFrontOfLaterDevices) {
    TrayMachine m;
    m.addDevice(u"A"_s, "One");
    m.addDevice(u"B"_s, "Two");
    m.addDevice(u"C"_s, "Three");
    m.start();
    m.adapter.devices.remove(u"A-usb.dev"_s);
    m.settle();
    m.addDevice(u"D"_s, "Four");
    m.settle();
    // Listed as 2, 3, 1.
    EXPECT_EQ(m.entry(u"D"_s)->number, 1);
    m.click(WM_LBUTTONUP);
    EXPECT_EQ(m.menus.shown.value(0),
              QStringList({u"Safely Remove Two [3]"_s, u"Safely Remove Four [2]"_s,
                           u"Safely Remove Three [4]"_s}));
}

TEST(TrayMenusTest, OnlyButtonReleasesOnThisIconOpenAMenu) {
    // Rows are icon id, mouse message, the window's answer and menus shown. 0x0202 and 0x0205 are
    // the left and right button releases and open one menu; the press 0x0201 and the double click
    // 0x0203 answer 1 but open none; id 131 is not this icon and answers 0; 0x10202 opens a menu
    // like 0x0202, so the bits above its low word are ignored.
    const QList<std::tuple<quintptr, quint32, qintptr, qsizetype>> cases{
        {130, 0x0202, 1, 1}, {130, 0x0205, 1, 1}, {130, 0x0201, 1, 0},
        {130, 0x0203, 1, 0}, {131, 0x0202, 0, 0}, {130, 0x10202, 1, 1},
    };
    for (const auto& [id, mouse, result, menus] : cases) {
        SCOPED_TRACE(QString::number(mouse, 16).toStdString());
        TrayMachine m;
        m.addDevice(u"A"_s, "Stick", u"E"_s);
        m.start();
        EXPECT_EQ(m.click(mouse, id), result);
        EXPECT_EQ(m.menus.shown.size(), menus);
    }
}
