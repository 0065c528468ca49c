/*
 * Checks MountTable against a fixed mountinfo table: parsing and unescaping of its lines, the
 * choice of removable mount points, the lookup of a volume's serial and label by folder, and the
 * helpers that turn filesystem UUIDs into 32-bit serials and udev link names into labels.
 * desktop() feeds the parsed table, a device-to-UUID map and a device-to-label map into the
 * constructor. Each test then checks one function against values traced by hand from that table.
 */
#include "platform/machine/mounttable.h"

#include <gtest/gtest.h>

using platform::MountTable;
using namespace Qt::StringLiterals;

namespace {

// What a desktop shows: the system disk, a stick under /media (a blank in its name), a card
// under /run/media, a disk under /mnt, a bind mount and a stick mounted twice on one point.
const QByteArray kMountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "23 22 0:21 / /proc rw,nosuid shared:12 - proc proc rw\n"
    "40 22 8:17 / /media/me/MY\\040PLAYER rw,nosuid shared:30 - vfat /dev/sdb1 rw,fmask=0022\n"
    "41 22 179:1 / /run/media/me/CARD rw shared:31 - exfat /dev/mmcblk0p1 rw\n"
    "42 22 8:33 / /mnt rw shared:32 - ext4 /dev/sdc1 rw\n"
    "43 22 8:1 /home/me/music /media/me/bound rw shared:1 - ext4 /dev/sda1 rw\n"
    "44 22 8:49 / /media/me/STICK rw shared:33 - vfat /dev/sdd1 rw\n"
    "45 44 8:50 / /media/me/STICK rw shared:34 - vfat /dev/sde1 rw\n"
    "46 22 0:50 / /mediastore rw shared:35 - tmpfs tmpfs rw\n";

// /dev/sdc1 and /dev/sdd1 have no UUID and no label here. Their mounts show what a volume reports
// when nothing is known for its device.
MountTable desktop() {
    return MountTable(MountTable::parseMountInfo(kMountInfo),
                      {{u"/dev/sda1"_s, u"1b4e28ba-2fa1-11d2-883f-b9a761bde3fb"_s},
                       {u"/dev/sdb1"_s, u"ABCD-1234"_s},
                       {u"/dev/mmcblk0p1"_s, u"0a1b-2c3d"_s},
                       {u"/dev/sde1"_s, u"1111-2222"_s}},
                      {{u"/dev/sdb1"_s, u"MY PLAYER"_s}, {u"/dev/sde1"_s, u"UPPER"_s}});
}

}  // namespace

TEST(MountTableTest, MountInfoFieldsAreReadAndUnescaped) {
    const QList<MountTable::Mount> mounts = MountTable::parseMountInfo(kMountInfo);
    // Nine lines go in and nine mounts come out, because the proc and tmpfs lines are kept too.
    // Index 2 is therefore the third line, the vfat stick, whose "\040" octal escape must come
    // back as a blank.
    ASSERT_EQ(mounts.size(), 9);
    EXPECT_EQ(mounts[2].mountPoint, u"/media/me/MY PLAYER"_s);
    EXPECT_EQ(mounts[2].fsType, u"vfat"_s);
    EXPECT_EQ(mounts[2].device, u"/dev/sdb1"_s);
    EXPECT_EQ(mounts[2].root, u"/"_s);
    // Index 5 is the bind mount, and its root is the fourth field: the folder of the source volume
    // it shows, not "/".
    EXPECT_EQ(mounts[5].root, u"/home/me/music"_s);
}

TEST(MountTableTest, RemovableVolumesAreThoseUnderMediaRunMediaAndMntInMountOrder) {
    // /mediastore is left out although it starts with "/media", so the match needs a path
    // separator after the prefix. /media/me/STICK is listed once although two lines mount it.
    EXPECT_EQ(desktop().removableMountPoints(),
              QStringList({u"/media/me/MY PLAYER"_s, u"/run/media/me/CARD"_s, u"/mnt"_s,
                           u"/media/me/bound"_s, u"/media/me/STICK"_s}));
}

TEST(MountTableTest, VolumeAtAMountRootHasTheSerialOfItsUuidAndItsLabel) {
    struct Case {
        QString folder;
        std::optional<quint32> serial;
        QString label;
    };
    // A trailing slash is ignored. A bind mount, a folder inside a volume or a parent of mount
    // points give no volume. Serials are the UUID's first eight hex digits, e.g. "0a1b-2c3d" gives
    // 0x0A1B2C3D.
    const Case cases[] = {
        {u"/media/me/MY PLAYER"_s, 0xABCD1234, u"MY PLAYER"_s},
        {u"/media/me/MY PLAYER/"_s, 0xABCD1234, u"MY PLAYER"_s},
        {u"/run/media/me/CARD"_s, 0x0A1B2C3D, {}},
        {u"/"_s, 0x1B4E28BA, {}},
        {u"/mnt"_s, 0, {}},                              // no UUID known for its device
        {u"/media/me/STICK"_s, 0x11112222, u"UPPER"_s},  // the later mount hides the first
        {u"/media/me/bound"_s, std::nullopt, {}},        // a folder of a volume, not its root
        {u"/media/me/MY PLAYER/Music"_s, std::nullopt, {}},
        {u"/media"_s, std::nullopt, {}},
    };
    const MountTable table = desktop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const std::optional<platform::VolumeInfo> volume = table.volumeAt(c.folder);
        // Whether a volume is found must match whether the case expects a serial, so the
        // dereference below only runs when both exist.
        ASSERT_EQ(volume.has_value(), c.serial.has_value());
        if (volume) {
            EXPECT_EQ(volume->serial, *c.serial);
            EXPECT_EQ(volume->label, c.label);
        }
    }
}

TEST(MountTableTest, SerialsFromUuids) {
    // With a FAT-like or untyped UUID the first eight hex digits are the serial, in either case.
    // For ntfs, ntfs3 and a 16-digit fuseblk UUID the last eight are used, and an 8-digit fuseblk
    // UUID reads like FAT. The iso9660 date gives its first eight digits, 20200101, read as hex.
    // Fewer than eight digits, an empty string or a non-hex character give 0.
    const std::tuple<QString, QString, quint32> cases[] = {
        {u"ABCD-1234"_s, u"vfat"_s, 0xABCD1234},
        {u"abcd-1234"_s, {}, 0xABCD1234},
        {u"1b4e28ba-2fa1-11d2-883f-b9a761bde3fb"_s, u"ext4"_s, 0x1B4E28BA},
        {u"01D2A3B4C5D6E7F8"_s, u"ntfs"_s, 0xC5D6E7F8},  // the low half of NTFS's 64 bits
        {u"01d2a3b4c5d6e7f8"_s, u"ntfs3"_s, 0xC5D6E7F8},
        {u"01D2A3B4C5D6E7F8"_s, u"fuseblk"_s, 0xC5D6E7F8},
        {u"ABCD-1234"_s, u"fuseblk"_s, 0xABCD1234},  // exFAT in user space
        {u"01D2A3B4C5D6E7F8"_s, {}, 0x01D2A3B4},     // a [Volumes] line has no type
        {u"2020-01-01-12-00-00-00"_s, u"iso9660"_s, 0x20200101},
        {u"1234"_s, {}, 0},
        {u""_s, u"ntfs"_s, 0},
        {u"ABCD-12G4"_s, {}, 0},
    };
    for (const auto& [uuid, type, serial] : cases) {
        EXPECT_EQ(MountTable::serialFromUuid(uuid, type), serial)
            << uuid.toStdString() << " " << type.toStdString();
    }
}

TEST(MountTableTest, LabelsFromUdevLinkNames) {
    // Each \xHH escape becomes one byte, and the bytes are read as UTF-8, so "\xc3\xa9" turns into
    // a single é. An escape with fewer than two hex digits stays as written.
    EXPECT_EQ(MountTable::labelFromLinkName(u"MY\\x20PLAYER"_s), u"MY PLAYER"_s);
    EXPECT_EQ(MountTable::labelFromLinkName(u"A\\x2fB\\x5c"_s), u"A/B\\"_s);
    EXPECT_EQ(MountTable::labelFromLinkName(u"caf\\xc3\\xa9"_s), u"café"_s);
    EXPECT_EQ(MountTable::labelFromLinkName(u"odd\\x2"_s), u"odd\\x2"_s);
}
