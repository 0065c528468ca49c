/*
 * Tests that Machine reads machine.ini from a folder: [System] values with host fallbacks, drive
 * letters from [Drives] or, without that section, from home and the mount table, volume serials
 * and labels from several sources, the problem reported for a file that cannot be used, and the
 * shared current machine across reloads. MachineTest writes the file before each Machine is built.
 * Each MountTable is built from mountinfo text plus two maps keyed by device, one of UUIDs and one
 * of labels, so no real mounts are consulted.
 */
#include "platform/machine/machine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "platform/machine/userlocale.h"
#include "tests/support/diskimagebuilder.h"
#include "tests/support/machinefixture.h"
#include "tests/support/qstringprinter.h"

using platform::Machine;
using platform::MountTable;
using namespace Qt::StringLiterals;

namespace {

// A machine folder holding the machine.ini a case writes.
class MachineTest : public ::testing::Test {
protected:
    // The file is written and closed before Machine reads it, so each case sees exactly these
    // bytes. By default the mount table lists no mounts.
    Machine machine(const QByteArray& ini, const MountTable& mounts = MountTable({}, {}, {})) {
        QFile file(dir.filePath(u"machine.ini"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ini) == ini.size());
        file.close();
        return Machine(dir.path(), mounts);
    }

    QTemporaryDir dir;
};

// The file-system id "stat -f" prints (64 bits), folded to 32.
quint32 fileSystemId(const QString& folder) {
    // "stat -f -c %i" prints the file system id in hex; the two 32-bit halves are XORed, e.g.
    // 0x0000000100000002 gives 1 ^ 2 = 3, the value drive J's serial must equal.
    QProcess stat;
    stat.start(u"stat"_s, {u"-f"_s, u"-c"_s, u"%i"_s, folder});
    EXPECT_TRUE(stat.waitForFinished());
    // If the output does not parse as hex, toULongLong gives 0, which the check on J's serial at
    // the end catches.
    const quint64 id = stat.readAllStandardOutput().trimmed().toULongLong(nullptr, 16);
    return quint32(id >> 32) ^ quint32(id);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    // The old value and whether the variable was set are taken before the change, so the
    // destructor can tell an unset variable from one set to an empty value. A null value unsets
    // the variable.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedVariable() { wasSet_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char* name_;
    QByteArray old_;
    bool wasSet_;
};

}  // namespace

// Section name and keys are written in mixed case, '#' and ';' lines are skipped, and a negative
// bias reads as a negative number.
TEST_F(MachineTest, SystemValuesAreReadWithoutRegardToCase) {
    const Machine m = machine(
        "; a Japanese Windows 98\n"
        "[system]\n"
        "PLATFORM=9x\n"
        "version=4.10\n"
        "UserLanguage=1041\n"
        "userlocale=1041\n"
        "# the system locale stays English\n"
        "SystemLocale=1033\n"
        "AnsiCodePage=932\n"
        "TimeZoneBias=-540\n");
    EXPECT_FALSE(m.isNT());
    EXPECT_EQ(m.versionMajor(), 4);
    EXPECT_EQ(m.versionMinor(), 10);
    EXPECT_EQ(m.userLanguageId(), 1041);
    EXPECT_EQ(m.userLocaleId(), 1041);
    EXPECT_EQ(m.systemLocaleId(), 1033);
    EXPECT_EQ(m.ansiCodePage(), 932);
    EXPECT_EQ(m.timeZoneBias(), -540);
    EXPECT_EQ(m.value(u"SYSTEM"_s, u"platform"_s), u"9x"_s);
}

TEST_F(MachineTest, MissingOrUnreadableSystemValuesTakeTheHostDefaults) {
    // The host defaults are derived from the system's QLocale, so the expected ids follow whatever
    // machine runs the test.
    const platform::WindowsLocale host = platform::defaultWindowsLocale(QLocale::system());
    // An empty file, and values that are text, empty or not numbers, all fall back to NT 5.1 and
    // the host locale.
    for (const QByteArray& ini : {QByteArray(), QByteArray("[System]\nUserLocale=many\n"
                                                           "AnsiCodePage=\nVersion=five\n")}) {
        SCOPED_TRACE(ini.toStdString());
        const Machine m = machine(ini);
        EXPECT_TRUE(m.isNT());
        EXPECT_EQ(m.versionMajor(), 5);
        EXPECT_EQ(m.versionMinor(), 1);
        EXPECT_EQ(m.userLanguageId(), host.localeId);
        EXPECT_EQ(m.userLocaleId(), host.localeId);
        EXPECT_EQ(m.systemLocaleId(), host.localeId);
        EXPECT_EQ(m.ansiCodePage(), host.ansiCodePage);
    }
}

// Only keys naming one letter are mapped: "EE" and "1" are dropped, an empty value maps nothing, a
// lowercase key becomes the capital letter, and the relative "player" resolves against the machine
// folder. The mounted volume is not added, because [Drives] is present.
TEST_F(MachineTest, ADrivesSectionMapsExactlyItsLetters) {
    const Machine m = machine(
        "[DRIVES]\n"
        "c=/home/someone\n"
        "E=player\n"
        "EE=/nowhere\n"
        "1=/nowhere\n"
        "F=\n",
        MountTable(MountTable::parseMountInfo(
                       "40 22 8:17 / /media/me/PLAYER rw shared:30 - vfat /dev/sdb1 rw\n"),
                   {}, {}));
    EXPECT_EQ(m.drives().letters(), QList<QChar>({u'C', u'E'}));
    EXPECT_EQ(m.drives().hostFolder(u'C'), u"/home/someone"_s);
    EXPECT_EQ(m.drives().hostFolder(u'e'), dir.filePath(u"player"_s));
}

// A present but empty [Drives] maps nothing, unlike a file with no [Drives] section at all.
TEST_F(MachineTest, AnEmptyDrivesSectionMapsNoDrive) {
    EXPECT_TRUE(machine("[System]\n[Drives]\n").drives().letters().isEmpty());
}

// The CARD line comes before PLAYER in the mountinfo text despite its higher mount id, and it gets
// D, so letters follow line order. Neither "/" nor /srv/data is given a letter.
TEST_F(MachineTest, WithoutDrivesSectionHomeIsCAndRemovableVolumesFollowInMountOrder) {
    const Machine m =
        machine("[System]\nPlatform=NT\n",
                MountTable(MountTable::parseMountInfo(
                               "22 1 8:1 / / rw shared:1 - ext4 /dev/sda1 rw\n"
                               "41 22 179:1 / /run/media/me/CARD rw shared:31 - exfat /dev/mmc rw\n"
                               "40 22 8:17 / /media/me/PLAYER rw shared:30 - vfat /dev/sdb1 rw\n"
                               "42 22 8:18 / /srv/data rw shared:32 - ext4 /dev/sdb2 rw\n"),
                           {}, {}));
    EXPECT_EQ(m.drives().letters(), QList<QChar>({u'C', u'D', u'E'}));
    EXPECT_EQ(m.drives().hostFolder(u'C'), QDir::homePath());
    EXPECT_EQ(m.drives().hostFolder(u'D'), u"/run/media/me/CARD"_s);
    EXPECT_EQ(m.drives().hostFolder(u'E'), u"/media/me/PLAYER"_s);
}

// Only a missing machine.ini, or one without [Drives], leaves the drives to the desktop; one
// that is there but cannot be used maps no drive at all and says why, naming file and line.
TEST_F(MachineTest, AMachineFileThatCannotBeUsedMapsNoDriveAndSaysWhy) {
    // With this one mount, a missing file maps C to home and D to the player, as checked at the
    // end.
    const MountTable mounts(MountTable::parseMountInfo(
                                "40 22 8:17 / /media/me/PLAYER rw shared:30 - vfat /dev/sdb1 rw\n"),
                            {}, {});
    const QString ini = dir.filePath(u"machine.ini"_s);
    const struct {
        const char* name;
        std::optional<QByteArray> text;  // nothing: a folder in the file's place
        QString problem;
    } cases[] = {
        {"a typo in a section", "[System]\nPlatform=NT\n[Drives\nC=/srv/music\n",
         "The machine file " + ini +
             " cannot be used: line 3 is neither a [section] nor key=value in one: \"[Drives\"."},
        {"junk", "GIF89a\x01\x02\n\x03\x04",
         "The machine file " + ini +
             " cannot be used: line 1 is neither a [section] nor key=value in one: "
             "\"GIF89a\x01\x02\"."},
        {"a value before every section", "C=/srv/music\n[Drives]\n",
         "The machine file " + ini +
             " cannot be used: line 1 is neither a [section] nor key=value in one: "
             "\"C=/srv/music\"."},
        {"a folder", std::nullopt,
         "The machine file " + ini +
             " cannot be used: it cannot be read (file to open is a directory)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from nothing, removing the file or folder the previous case left at the
        // file's path.
        QFile::remove(ini);
        QDir(ini).removeRecursively();
        // A case without text makes a folder where machine.ini should be, so reading it fails.
        const Machine m = c.text ? machine(*c.text, mounts) : [&] {
            EXPECT_TRUE(QDir().mkpath(ini));
            return Machine(dir.path(), mounts);
        }();
        // The message names the file's full path, the 1-based line number and that line's text.
        EXPECT_EQ(m.problem(), c.problem);
        EXPECT_TRUE(m.drives().letters().isEmpty());
        EXPECT_FALSE(m.onDesktop());
    }
    // Once the file is gone, there is no problem and the drives fall back to home and the mounted
    // volume.
    QDir(ini).removeRecursively();
    const Machine missing(dir.path(), mounts);
    EXPECT_EQ(missing.problem(), u""_s);
    EXPECT_EQ(missing.drives().letters(), QList<QChar>({u'C', u'D'}));
}

TEST_F(MachineTest, VolumesComeFromTheVolumesSectionElseFromTheVolumeMountedThere) {
    const Machine m = machine(
        "[Drives]\n"
        "D=/media/me/CARD\n"
        "E=/media/me/PLAYER\n"
        "F=/media/me/PLAYER/Music\n"
        "G=/media/me/STICK\n"
        "H=/media/me/NOLABEL\n"
        "[volumes]\n"
        "g=ABCD-1234 MY  OLD STICK\n"
        "h=0000abcd\n",
        MountTable(MountTable::parseMountInfo(
                       "40 22 8:17 / /media/me/PLAYER rw shared:30 - vfat /dev/sdb1 rw\n"
                       "41 22 8:33 / /media/me/STICK rw shared:31 - vfat /dev/sdc1 rw\n"),
                   {{u"/dev/sdb1"_s, u"1A2B-3C4D"_s}, {u"/dev/sdc1"_s, u"5555-6666"_s}},
                   {{u"/dev/sdb1"_s, u"PLAYER"_s}, {u"/dev/sdc1"_s, u"STICK"_s}}));
    // A UUID such as "1A2B-3C4D" becomes the serial 0x1A2B3C4D. A [Volumes] value is a serial,
    // then a label after the first space, with inner spaces kept. A serial without a hyphen, like
    // "0000abcd", reads as hex.
    const std::tuple<QChar, quint32, QString> cases[] = {
        {u'D', 0, {}},                           // nothing mounted there
        {u'E', 0x1A2B3C4D, u"PLAYER"_s},         // the mounted volume
        {u'F', 0, {}},                           // a folder of a volume, not there
        {u'G', 0xABCD1234, u"MY  OLD STICK"_s},  // [Volumes] wins
        {u'H', 0x0000ABCD, {}},
        {u'Z', 0, {}},  // unmapped
    };
    for (const auto& [letter, serial, label] : cases) {
        SCOPED_TRACE(QString(letter).toStdString());
        EXPECT_EQ(m.volume(letter).serial, serial);
        EXPECT_EQ(m.volume(letter).label, label);
    }
}

// F and G show that a drive listed in [DriveDisks] whose disk gives no serial gets 0, rather than
// the kernel id that the plain folder J gets.
TEST_F(MachineTest, ADrivesSerialComesFromTheFirstPlaceThatGivesOne) {
    QTemporaryDir host;
    // Only these folders are made, so K's "missing" folder does not exist.
    for (const char* folder : {"PLAYER/Music", "NTFS", "plain"}) {
        ASSERT_TRUE(QDir(host.path()).mkpath(QString::fromLatin1(folder)));
    }
    // The FAT16 boot sector written into this image carries the serial and label that drive E must
    // report.
    DiskImageBuilder()
        .partition(0, 0x06, 0, 1, 1)
        .bootSector(63, DiskImageBuilder::FileSystem::Fat16, 0x0F1E2D3C, "FORMATTED")
        .writeTo(dir.filePath(u"fat16.img"_s));
    // This 1 MiB image has no partition or boot sector written into it.
    DiskImageBuilder().size(1 << 20).writeTo(dir.filePath(u"blank.img"_s));
    // encodeName gives the host's bytes for the path, so the folders in machine.ini match the real
    // ones.
    const QByteArray root = QFile::encodeName(host.path());
    // The disk images are named relative to the machine folder, where they were written. E's
    // "PHYSICALDRIVE1" finds the [Disks] key "PhysicalDrive1", so disk names match without regard
    // to case.
    const Machine m = machine(
        "[Drives]\n"
        "D=" +
            root + "/plain\nE=" + root + "/plain\nF=" + root + "/plain\nG=" + root +
            "/plain\nH=" + root + "/NTFS\nI=" + root + "/PLAYER/Music\nJ=" + root +
            "/plain\nK=" + root + "/missing\nL=" + root +
            "/plain\n"
            "[Volumes]\n"
            "D=ABCD-1234 OLD\n"
            "L=1111-2222 GIVEN\n"
            "[Disks]\n"
            "\\\\.\\PhysicalDrive1=fat16.img\n"
            "\\\\.\\PhysicalDrive2=blank.img\n"
            "\\\\.\\PhysicalDrive3=gone.img\n"
            "[DriveDisks]\n"
            "E=\\\\.\\PHYSICALDRIVE1\n"
            "F=\\\\.\\PhysicalDrive2\n"
            "G=\\\\.\\PhysicalDrive3\n"
            "L=\\\\.\\PhysicalDrive1\n",
        MountTable(MountTable::parseMountInfo("40 22 8:17 / " + root +
                                              "/PLAYER rw - vfat /dev/sdb1 rw\n"
                                              "41 22 8:33 / " +
                                              root + "/NTFS rw - ntfs3 /dev/sdc1 rw\n"),
                   {{u"/dev/sdb1"_s, u"1A2B-3C4D"_s}, {u"/dev/sdc1"_s, u"01D2A3B4C5D6E7F8"_s}},
                   {{u"/dev/sdb1"_s, u"PLAYER"_s}}));
    // H's 64-bit NTFS serial 01D2A3B4C5D6E7F8 keeps its low 32 bits, 0xC5D6E7F8.
    const std::tuple<QChar, quint32, QString> cases[] = {
        {u'D', 0xABCD1234, u"OLD"_s},        // [Volumes]
        {u'L', 0x11112222, u"GIVEN"_s},      // [Volumes] before [DriveDisks]
        {u'E', 0x0F1E2D3C, u"FORMATTED"_s},  // the boot sector of the [DriveDisks] disk
        {u'F', 0, {}},                       // a disk with no file system
        {u'G', 0, {}},                       // a disk whose image is gone
        {u'H', 0xC5D6E7F8, {}},              // NTFS: the low half of its serial
        {u'I', 0x1A2B3C4D, u"PLAYER"_s},     // a folder of a mounted volume
        {u'J', fileSystemId(host.path() + u"/plain"_s), {}},  // no UUID: the kernel's id
        {u'K', 0, {}},                                        // the folder is missing
    };
    for (const auto& [letter, serial, label] : cases) {
        SCOPED_TRACE(QString(letter).toStdString());
        EXPECT_EQ(m.volume(letter).serial, serial);
        EXPECT_EQ(m.volume(letter).label, label);
    }
    // If stat failed, fileSystemId would give 0 and J's check would pass trivially, so this
    // asserts a real id.
    EXPECT_NE(m.volume(u'J').serial, 0u);
}

// The reference is taken before the fixture changes anything. Afterwards current() still returns
// the same object, and that object shows the new code page and E's folder.
TEST(MachineCurrentTest, FollowsTheMachineFolderAcrossReloads) {
    MachineFixture fixture;
    const Machine& machine = Machine::current();
    EXPECT_EQ(machine.folder(), fixture.folder());
    EXPECT_EQ(machine.ansiCodePage(), 1252);
    EXPECT_TRUE(machine.drives().letters().isEmpty());

    const QString player = fixture.mapDrive(u'E');
    fixture.set(u"System"_s, u"AnsiCodePage"_s, u"950"_s);

    EXPECT_EQ(&Machine::current(), &machine);
    EXPECT_EQ(machine.ansiCodePage(), 950);
    EXPECT_EQ(machine.drives().hostFolder(u'E'), player);
}

TEST(MachineCurrentTest, WithoutAMachineFolderTheDefaultOneIsMadeWithHostDefaults) {
    QTemporaryDir data;
    // A null QByteArray makes ScopedVariable unset the variable, so the machine folder comes from
    // XDG_DATA_HOME.
    const ScopedVariable machineFolder("TUNEWRIGHT_MACHINE", QByteArray());
    const ScopedVariable dataHome("XDG_DATA_HOME", QFile::encodeName(data.path()));
    Machine::reload();

    const Machine& machine = Machine::current();
    // The default folder is made under the data home, and its machine.ini is written with NT 5.1,
    // the host code page and no [Drives], so C falls back to home.
    EXPECT_EQ(machine.folder(), data.filePath(u"tunewright/machine"_s));
    const platform::IniFile ini =
        platform::IniFile::load(data.filePath(u"tunewright/machine/machine.ini"_s));
    EXPECT_EQ(ini.value(u"System"_s, u"Platform"_s), u"NT"_s);
    EXPECT_EQ(ini.value(u"System"_s, u"Version"_s), u"5.1"_s);
    EXPECT_EQ(ini.value(u"System"_s, u"AnsiCodePage"_s).toInt(), machine.ansiCodePage());
    EXPECT_FALSE(ini.hasSection(u"Drives"_s));
    EXPECT_EQ(machine.drives().hostFolder(u'C'), QDir::homePath());
    Machine::reload();
}
