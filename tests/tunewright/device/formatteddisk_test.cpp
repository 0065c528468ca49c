/*
 * Each case plugs a disk image in as USB serial 0001 behind E:, searches once, formats E: through
 * DiskFormat on the current machine, and searches again against an emptied drive table.
 */
#include <gtest/gtest.h>

#include "platform/format/diskformat.h"
#include "platform/machine/machine.h"
#include "tests/support/playerdisk.h"
#include "tests/support/qstringprinter.h"
#include "tests/tunewright/device/searchfixture.h"
#include "tunewright/device/drives.h"

using platform::DiskFormat;
using namespace Qt::StringLiterals;

// A player whose disk had no file system is not found; the next search finds it by the serial
// the format gave it, with a partition table or without one.
TEST(FormattedDisk, TheNextSearchMarksTheDrive) {
    // Each case gives its name, the image, the FAT type to format with, the drives the format
    // offer lists and the prompts the first search shows; 64 << 20 is 64 MiB.
    const std::tuple<const char*, DiskImageBuilder, DiskFormat::Fat, QStringList, QStringList>
        cases[] = {
            {"blank 64 MB, formatted whole", DiskImageBuilder().size(64 << 20),
             DiskFormat::Fat::Fat32, {}, {u"No Partition"_s}},
            {"an empty FAT16 partition of type 0x0E",
             DiskImageBuilder().partition(0, 0x0E, 2048, 32, 33, 40 << 11).size(42 << 20),
             DiskFormat::Fat::Fat16, {u"E:\\"_s}, {}},
        };
    for (const auto& [name, image, fat, offered, told] : cases) {
        SCOPED_TRACE(name);
        SearchFixture t;
        t.drive(u'C', u"2222-2222"_s);
        t.drive(u'E');
        t.usbDisk(u"0001"_s, image);
        // Ties E: to the USB disk's device path, so formatting E: writes into the image.
        t.machine.set(u"DriveDisks"_s, u"E"_s, DiskDevicePath(UsbDiskKey(u"0001"_s)));
        EXPECT_EQ(t.search(), u"Not Found"_s);
        EXPECT_EQ(t.formatDisk.offered, offered);
        EXPECT_EQ(t.prompts.texts(), told);

        // An empty string means the format succeeded.
        ASSERT_EQ(DiskFormat::format(platform::Machine::current(), {u'E', fat, u"PLAYER"_s, true, {}}),
                  QString());
        // Emptied so the second search rebuilds the table from the disk instead of reusing the
        // first result.
        Drives.clear();

        EXPECT_EQ(t.search(), u"E:\\"_s);
        EXPECT_EQ(SearchFixture::marked(), QStringList{u"E:\\"_s});
        EXPECT_EQ(t.prompts.texts(), told);  // nothing more
        EXPECT_EQ(Drives[5].VolumeName, u"PLAYER"_s);
    }
}
