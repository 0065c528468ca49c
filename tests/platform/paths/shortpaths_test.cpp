#include "platform/paths/shortpaths.h"

#include <gtest/gtest.h>

#include "tests/support/machinefixture.h"

using namespace Qt::StringLiterals;

// The build machines have no FAT volume that answers for its short names; there, as on every
// Linux file system, a path's short form is its long one.
TEST(ShortPathsTest, OffFatAPathKeepsItsLongNamesAsTheyStandOnDisk) {
    MachineFixture machine;
    machine.mapDrive('C');
    machine.writeFile(u"C:\\Music Folder\\Long Song Name.mp3"_s, "x");
    platform::ShortPaths shortPaths;
    EXPECT_EQ(shortPaths.of(u"c:\\music folder\\long song name.MP3"_s),
              u"C:\\Music Folder\\Long Song Name.mp3"_s);
    EXPECT_EQ(shortPaths.of(u"C:\\Music Folder"_s), u"C:\\Music Folder"_s);
    EXPECT_EQ(shortPaths.of(u"C:\\"_s), u"C:\\"_s);
    EXPECT_FALSE(shortPaths.of(u"C:\\Music Folder\\gone.mp3"_s));
    EXPECT_FALSE(shortPaths.of(u"Q:\\a.mp3"_s));
}
