/*
 * Checks UdevSnapshot::parse on a udev database dump. Blank-line-separated blocks become devices:
 * "P:" gives DEVPATH and "N:" a DEVNAME under /dev. Each "E:" line gives a pair split at its first
 * '=', and "S:" lines and E lines without '=' are dropped. In the second device, E values replace
 * the DEVPATH taken from its P line.
 */
#include "platform/machine/udevsnapshot.h"

#include <gtest/gtest.h>

using platform::UdevSnapshot;
using namespace Qt::StringLiterals;

TEST(UdevSnapshotTest, ReadsTheDevicesOfARecordedDatabase) {
    const UdevSnapshot snapshot = UdevSnapshot::parse(
        "P: /devices/virtual/block/loop0\n"
        "N: loop0\n"
        "S: disk/by-id/x\n"
        "E: SUBSYSTEM=block\n"
        "E: ID_FS_LABEL_ENC=a=b\\x20c\n"
        "\n"
        "\n"
        "P: /devices/pci0000:00/block/sda\n"
        "E: DEVPATH=/devices/given\n"
        "E: DEVNAME=/dev/given\n"
        "E: broken\n");
    // Two blank lines in a row end one device without starting an empty one, so the count is two.
    ASSERT_EQ(snapshot.devices().size(), 2);
    EXPECT_EQ(snapshot.devices()[0],
              UdevSnapshot::Device({{u"DEVPATH"_s, u"/devices/virtual/block/loop0"_s},
                                    {u"DEVNAME"_s, u"/dev/loop0"_s},
                                    {u"SUBSYSTEM"_s, u"block"_s},
                                    {u"ID_FS_LABEL_ENC"_s, u"a=b\\x20c"_s}}));
    EXPECT_EQ(snapshot.devices()[1], UdevSnapshot::Device({{u"DEVPATH"_s, u"/devices/given"_s},
                                                           {u"DEVNAME"_s, u"/dev/given"_s}}));
}
