#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <functional>
#include <optional>

#include "tests/support/diskimagebuilder.h"
#include "tests/support/machinefixture.h"
#include "tests/support/playerdisk.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/device/devicecommands.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/dlgformatdisk.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

// Hands every object that is shown to the step.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(std::function<void(QObject*)> step) : step_(std::move(step)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            step_(watched);
        }
        return false;
    }

private:
    std::function<void(QObject*)> step_;
};

// A player whose boot sector has no 55 AA: the start-up goes on with the format dialog open
// beside it, listing the drives without a serial, the first selected; the player entries stay
// off.
TEST(FormatOffer, APlayerWithoutABootSectorIsOfferedForFormatting) {
    MachineFixture machine;
    ScriptedPrompts prompts;
    machine.mapDrive(u'C');
    machine.mapDrive(u'F');
    machine.set("Volumes", "F", "0000-0000");
    machine.mapDrive(u'G');
    machine.set("Volumes", "G", "0000-0000");
    const QString key = UsbDiskKey("0001");
    machine.writeRegistry(DiskKeysText({key}));
    AddDiskImage(machine, key, DiskImageBuilder::type0EWithoutSignature(0x0A0B0C0D), "p.img");
    frmMain window;
    // Whether the window was on screen when the dialog came up: shown after it, the dialog stays
    // above it.
    std::optional<bool> windowShownFirst;
    ShowWatch watch([&](QObject* shown) {
        if (qobject_cast<dlgFormatDisk*>(shown) && !windowShownFirst) {
            windowShownFirst = window.isVisible();
        }
    });
    window.Form_Load();
    QCoreApplication::processEvents();

    EXPECT_EQ(DeviceDrive, DeviceNotFound);
    EXPECT_FALSE(window.menuEntry("mnuTransfer2disk")->isEnabled());
    const dlgFormatDisk* dialog = window.device().formatDisk();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), "Dialog Caption");
    ASSERT_EQ(dialog->Combo1->count(), 2);
    EXPECT_EQ(dialog->Combo1->itemText(0), "F:\\");
    EXPECT_EQ(dialog->Combo1->itemText(1), "G:\\");
    EXPECT_EQ(dialog->Combo1->currentIndex(), 0);
    EXPECT_EQ(dialog->OKButton->text(), "OK");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(windowShownFirst, true);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), window.windowHandle());
    EXPECT_TRUE(dialog->isActiveWindow());
    DeviceDrive.clear();
}

}  // namespace
