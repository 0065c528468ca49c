/*
 * Drives the tray window, CMainFrame, through its WindowProc and through menu clicks, and checks
 * the pictures, tooltip, presence and registry values it leaves. PaintedIcon stands in for the
 * tray's own drawing: it repaints only when the event loop runs, so it shows which picture was
 * visible while a command held the window. Other tests cover a number taken over while a menu is
 * open, a failing icon add, changes the window learns of without a notice of their own, and
 * messages other programs post to its title.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "adapter/adapterinterfaceguid.h"
#include "adapter/devbroadcastdeviceinterface.h"
#include "platform/process/privatemessage.h"
#include "tests/adapter/zeltray/window/traymachine.h"

using namespace Qt::StringLiterals;

namespace {

// The icon as a tray shows it: repainted after each change, when the program gets to paint.
class PaintedIcon : public QWidget {
public:
    // Hooks the icons' change callback to update(), which only schedules a paint; several changes
    // before the loop runs give one paint of the picture current then.
    explicit PaintedIcon(RecordingNotifyIcons& icons) : icons_(icons) {
        resize(24, 24);
        icons_.changed = [this] { update(); };
    }
    // Clears the callback so the icons, which outlive this widget, never call into a destroyed
    // one.
    ~PaintedIcon() override { icons_.changed = {}; }

    // Pictures in the order they were painted.
    QList<int> painted;

protected:
    void paintEvent(QPaintEvent*) override { painted << icons_.icon; }

private:
    RecordingNotifyIcons& icons_;
};

}  // namespace

TEST(TrayWindowTest, TheBusyPictureIsPaintedWhileAStopOrRestartRuns) {
    // The restart row has no menu choice; its message goes straight to WindowProc with lParam 1.
    const struct {
        const char* what;
        QString choice;
        quint32 message;
        qintptr lParam;
    } cases[] = {
        {"left menu", u"Safely Remove ACME Stick - Drive(E:)"_s, WM_LBUTTONUP, 0},
        {"right menu", u"ACME Stick (E:)/Safely Remove"_s, WM_RBUTTONUP, 0},
        {"restart", {}, WM_TRAY_RESTART_INDEX, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrayMachine m;
        m.addDevice(u"A"_s, "ACME Stick", u"E"_s);
        CMainFrame& frame = m.start();
        PaintedIcon icon(m.icons);
        icon.show();
        // Waits for the first paint, then drains pending events and clears the list so only paints
        // during and after the command count.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&icon));
        QApplication::processEvents();
        icon.painted.clear();
        if (c.choice.isEmpty()) {
            frame.WindowProc(c.message, 0, c.lParam);
        } else {
            m.menus.choices << c.choice;
            m.click(c.message);
        }
        // The first paint during the command must be picture 150; value(0) gives 0 when nothing
        // was painted, which fails as well.
        EXPECT_EQ(icon.painted.value(0), 150);
        // Then taken back.
        QApplication::processEvents();
        EXPECT_NE(icon.painted.last(), 150);
    }
}

TEST(TrayWindowTest, ALeftMenuStopShowsTheBusyPictureThenTheDeviceGoes) {
    TrayMachine m;
    m.addDevice(u"A"_s, "ACME Stick", u"E"_s);
    m.start();
    ASSERT_TRUE(m.icons.present);
    ASSERT_TRUE(m.adapter.registryText().contains("ZELDevIndex"));
    // Cleared so only pictures set by the stop are compared: 150, then 145 once the stop returns.
    m.icons.pictures.clear();

    m.menus.choices << u"Safely Remove ACME Stick - Drive(E:)"_s;
    m.click(WM_LBUTTONUP);
    EXPECT_EQ(m.icons.pictures.mid(0, 2), QList<int>({150, 145}));
    EXPECT_TRUE(m.adapter.devices.read(u"A-usb.dev"_s).contains("Stopped=1"));
    // The Stopped=1 line is written at once, but the listing, icon, tip and ZELDevIndex value
    // change only after settle delivers the removal.
    m.settle();
    EXPECT_EQ(m.listed(), 0);
    EXPECT_FALSE(m.icons.present);
    EXPECT_EQ(m.icons.tip, u"No Drives Detected"_s);
    EXPECT_FALSE(m.adapter.registryText().contains("ZELDevIndex"));
}

TEST(TrayWindowTest, AChoiceNeverStopsTheDeviceThatTookAFreedNumber) {
    for (const QString& choice :
         {u"Safely Remove ACME Stick - Drive(E:)"_s, u"ACME Stick (E:)/Safely Remove"_s,
          u"ACME Stick (E:)/Properties"_s}) {
        SCOPED_TRACE(choice.toStdString());
        TrayMachine m;
        m.usePageLibrary(u"plain"_s);
        m.addDevice(u"A"_s, "ACME Stick", u"E"_s);
        m.start();
        m.menus.choices << choice;
        // While the menu is open, A is unplugged and B arrives, taking A's freed number 1; the
        // choice made afterwards names A's entry and must neither stop B nor open a sheet for it.
        m.menus.whileOpen = [&m] {
            m.unplug(u"A"_s);
            m.settle();
            m.addDevice(u"B"_s, "Other Stick");
            m.settle();
        };
        // Choices with '/' are heading/item paths in the right menu.
        m.click(choice.contains(u'/') ? WM_RBUTTONUP : WM_LBUTTONUP);
        ASSERT_EQ(m.entry(u"B"_s)->number, 1);
        EXPECT_FALSE(m.adapter.devices.read(u"B-usb.dev"_s).contains("Stopped"));
        EXPECT_TRUE(m.sheets.shown.isEmpty());
    }
}

TEST(TrayWindowTest, AFailedAddIsRetriedButNeverShowsAHiddenIcon) {
    TrayMachine m;
    // Every add request fails, so the icon stays unadded and later messages must ask again.
    m.icons.addSucceeds = false;
    m.addDevice(u"A"_s, "ACME Stick", u"E"_s);
    CMainFrame& frame = m.start();
    EXPECT_FALSE(frame.TrayIcon().IsIconAdded());
    m.icons.requests.clear();
    // A WM_USER message leads the window to request the add again.
    frame.WindowProc(WM_USER, 0, 0);
    EXPECT_EQ(m.icons.requests.value(0), u"add"_s);

    // The device goes: hidden, and retries leave it out of the area.
    m.unplug(u"A"_s);
    m.settle();
    ASSERT_TRUE(frame.TrayIcon().IsHidden());
    m.icons.addSucceeds = true;
    m.icons.requests.clear();
    // Once the icon is hidden, no add is requested even though adds now succeed.
    frame.WindowProc(WM_USER, 0, 0);
    EXPECT_FALSE(m.icons.requests.contains(u"add"_s));
    EXPECT_FALSE(m.icons.present);

    // A device comes: shown, and the add counts.
    m.addDevice(u"B"_s, "Other Stick", u"F"_s);
    m.settle();
    EXPECT_TRUE(m.icons.present);
    EXPECT_TRUE(frame.TrayIcon().IsIconAdded());
    EXPECT_EQ(m.icons.tip, u"Safely Remove Storage Device - Drive (F:)"_s);
}

TEST(TrayWindowTest, DeviceChangesOfOtherKindsStillApplyTheVisibilityRule) {
    TrayMachine m;
    m.addDevice(u"A"_s, "ACME Stick", u"E"_s);
    CMainFrame& frame = m.start();
    ASSERT_TRUE(m.icons.present);

    // Hidden by its value, which the window learns of on no notice of its own.
    m.entry(u"A"_s)->settings = 1;
    // The arrival names an interface path of no listed device, so nothing is added and the listing
    // stays 1, yet the visibility rule runs again and hides A by its changed setting.
    const DevBroadcastDeviceInterface volume{32, 2, 0, AdapterInterfaceGuid, u"\\\\?\\X"_s};
    frame.WindowProc(WM_DEVICECHANGE, kEventArrival, reinterpret_cast<qintptr>(&volume));
    EXPECT_EQ(m.listed(), 1);
    EXPECT_FALSE(m.icons.present);

    // A general change renames and applies the rule again.
    m.entry(u"A"_s)->settings = 0;
    // Rewriting A's disk file gives a general change on settle, which rereads the name together
    // with the setting of 0.
    m.adapter.devices.write(
        u"A-disk.dev"_s,
        m.adapter.devices.read(u"A-disk.dev"_s).replace("ACME Stick", "Renamed Stick"));
    m.settle();
    EXPECT_EQ(m.entry(u"A"_s)->name, u"Renamed Stick"_s);
    EXPECT_TRUE(m.icons.present);
}

TEST(TrayWindowTest, OtherProgramsRefreshAndRestartThroughTheWindowTitle) {
    TrayMachine m;
    m.addDevice(u"A"_s, "ACME Stick", u"E"_s);
    m.start();
    ASSERT_TRUE(m.icons.present);

    m.adapter.setSettings(u"A"_s, 1);
    // Posted by title as another program would; the window rereads the setting and hides A.
    EXPECT_TRUE(platform::postPrivateMessage(CMainFrame::kTitle, WM_TRAY_REFRESH, 0, 0));
    m.settle();
    EXPECT_FALSE(m.icons.present);
    m.click(WM_LBUTTONUP);
    // The left menu still opens but lists nothing, since A is hidden.
    EXPECT_TRUE(m.menus.shown.value(0).isEmpty());

    // A message that carries a pointer is no other program's to send.
    const QByteArray before = m.adapter.devices.read(u"A-usb.dev"_s);
    EXPECT_TRUE(
        platform::postPrivateMessage(CMainFrame::kTitle, WM_DEVICECHANGE, kEventArrival, 16));
    // Neither the device change with lParam 16 nor the restart with lParam 999 may act: the
    // listing stays 1 and A's usb file is byte for byte as before.
    EXPECT_TRUE(platform::postPrivateMessage(CMainFrame::kTitle, WM_TRAY_RESTART_DEVNODE, 0, 999));
    m.settle();
    EXPECT_EQ(m.listed(), 1);
    EXPECT_EQ(m.adapter.devices.read(u"A-usb.dev"_s), before);
}
