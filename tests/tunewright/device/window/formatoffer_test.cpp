#include <gtest/gtest.h>

#include <QWindow>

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
    window.Form_Load();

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
    // Owned by the main window, which the window manager keeps it above.
    ASSERT_NE(dialog->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), window.windowHandle());
    DeviceDrive.clear();
}

}  // namespace
