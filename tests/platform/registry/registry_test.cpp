/*
 * Tests Registry and RegKey over the registry.reg file in the machine folder. Keys open without
 * regard to case and list their sub-keys in upper-cased order. A value is returned only when it
 * fits the caller's buffer as an ANSI program would read it. Keys opened for reading refuse every
 * change. Writers replace the file whole, keep what they did not change and lose nothing when they
 * run at once. Further cases cover an unreadable or missing file and the limits on name length,
 * key depth and data size; MachineFixture writes and reads the file.
 */
#include "platform/registry/registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <thread>
#include <vector>

#include "tests/support/machinefixture.h"

using platform::Registry;
using platform::RegKey;
using platform::RegValue;
using namespace Qt::StringLiterals;

namespace {

// Four sub-keys of one class key, not given in sorted order: one with lower-case letters and one
// starting with an underscore.
const QByteArray kDisks =
    "REGEDIT4\n"
    "\n"
    "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\DeviceClasses\\{53f56307-b6bf-11d0-"
    "94f2-00a0c91efb8b}\\##?#USBSTOR#Disk&Ven_Zel&Prod_Player&Rev_1.00#0001&0#{53f56307-b6bf-"
    "11d0-94f2-00a0c91efb8b}]\n"
    "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\DeviceClasses\\{53f56307-b6bf-11d0-"
    "94f2-00a0c91efb8b}\\##?#IDE#DiskOrla#5&1&0#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}]\n"
    "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\DeviceClasses\\{53f56307-b6bf-11d0-"
    "94f2-00a0c91efb8b}\\_Last]\n"
    "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\DeviceClasses\\{53f56307-b6bf-11d0-"
    "94f2-00a0c91efb8b}\\##?#usbstor#second]\n";

const QString kClass =
    u"SYSTEM\\CurrentControlSet\\Control\\DeviceClasses\\{53f56307-b6bf-11d0-94f2-00a0c91efb8b}"_s;

// Asks for indexes from zero until subKeyName returns nothing, so the first missing index ends the
// list.
QStringList subKeyNames(const RegKey& key) {
    QStringList names;
    for (int i = 0; const std::optional<QString> name = key.subKeyName(i); ++i) {
        names.append(*name);
    }
    return names;
}

}  // namespace

TEST(RegistryTest, KeysOpenWithoutRegardToCaseAndListInUpperCasedOrder) {
    MachineFixture machine;
    machine.writeRegistry(kDisks);
    const RegKey hklm = Registry::localMachine();

    // Lower-cased and ending in a backslash, the path still opens the key.
    const std::optional<RegKey> classKey = hklm.open(kClass.toLower() + u'\\');
    ASSERT_TRUE(classKey);
    // Order by upper-cased name: '#' (0x23) comes before letters, "##?#USBSTOR#DISK..." before
    // "##?#USBSTOR#SECOND" since D < S, and '_' (0x5F) last.
    EXPECT_EQ(subKeyNames(*classKey),
              QStringList({u"##?#IDE#DiskOrla#5&1&0#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}"_s,
                           u"##?#USBSTOR#Disk&Ven_Zel&Prod_Player&Rev_1.00#0001&0#{53f56307-b6bf-"
                           u"11d0-94f2-00a0c91efb8b}"_s,
                           u"##?#usbstor#second"_s, u"_Last"_s}));
    // A negative index gives nothing.
    EXPECT_FALSE(classKey->subKeyName(-1));
    EXPECT_TRUE(hklm.open(u"SYSTEM\\CURRENTCONTROLSET"_s));
    // An empty path opens the key itself.
    EXPECT_TRUE(classKey->open(QString()));
    // Doubled, leading and lone backslashes and a key that does not exist are all refused.
    for (const QString& bad :
         {u"SYSTEM\\\\CurrentControlSet"_s, u"\\SYSTEM"_s, u"SYSTEM\\Nowhere"_s, u"\\"_s}) {
        EXPECT_FALSE(hklm.open(bad)) << bad.toStdString();
    }
}

TEST(RegistryTest, ValuesComeAsAnAnsiProgramReadsThemIntoItsBuffer) {
    MachineFixture machine;
    // The machine's ANSI code page decides how many bytes each text value takes in the caller's
    // buffer.
    machine.set(u"System"_s, u"AnsiCodePage"_s, u"932"_s);
    machine.writeRegistry(
        "REGEDIT4\n"
        "[HKEY_LOCAL_MACHINE\\Enum\\SCSI\\Dev\\USBSTOR&1]\n"
        "@=\"default\"\n"
        "\"CurrentDriveLetterAssignment\"=\"F\"\n"
        "\"Two\"=\"FG\"\n"
        "\"Japanese\"=\"\xE6\x97\xA5\xE6\x9C\xAC\"\n"
        "\"Disconnect\"=dword:00000001\n"
        "\"Eight\"=hex:01,02,03,04,05,06,07,08\n");
    const std::optional<RegKey> key =
        Registry::localMachine().open(u"Enum\\SCSI\\Dev\\USBSTOR&1"_s);
    ASSERT_TRUE(key);
    // The name to read, the buffer size offered in bytes and whether the read should succeed.
    struct Case {
        QString name;
        qsizetype buffer;
        bool read;
    };
    // A value is returned only when its bytes fit the buffer, with text counted in the code page
    // and given its NUL: "Two" needs 3 bytes so 2 fails, the 8-byte binary fails in 4, a missing
    // name fails at any size, and kAnySize lifts the limit.
    const Case cases[] = {
        {u"CurrentDriveLetterAssignment"_s, 2, true},  // "F" and its NUL
        {u"Two"_s, 2, false},
        {u"Two"_s, 3, true},
        {u"Japanese"_s, 5, true},  // two characters of two bytes in code page 932, and the NUL
        {u"Japanese"_s, 4, false},
        {u"Disconnect"_s, 4, true},
        {u"Eight"_s, 4, false},
        {u"Missing"_s, 1024, false},
        {u""_s, RegKey::kAnySize, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key->value(c.name, c.buffer).has_value(), c.read)
            << c.name.toStdString() << " in " << c.buffer;
    }
    // The value name matches without regard to case, and text() returns Unicode, not code-page
    // bytes.
    EXPECT_EQ(key->value(u"japanese"_s)->text(), u"\u65E5\u672C"_s);
    EXPECT_EQ(key->value(u"Disconnect"_s, 4)->number(), 1u);
    // The empty name reads the key's default value, written as @ in the file.
    EXPECT_EQ(key->value(u""_s)->text(), u"default"_s);
    // A number has no text form.
    EXPECT_FALSE(key->value(u"Disconnect"_s)->text());
}

TEST(RegistryTest, AKeyOpenedForReadingNeitherLocksNorWrites) {
    MachineFixture machine;
    machine.writeRegistry(kDisks);
    const std::optional<RegKey> key = Registry::localMachine().open(kClass);
    ASSERT_TRUE(key);
    // open gives a read-only key, so each writing call fails, the file stays byte for byte as
    // written and no lock file appears beside it.
    EXPECT_EQ(key->access(), RegKey::Access::Read);
    EXPECT_FALSE(key->setValue(u"x"_s, RegValue::fromNumber(1)));
    EXPECT_FALSE(key->create(u"New"_s));
    EXPECT_FALSE(key->deleteKey(u"_Last"_s));
    EXPECT_FALSE(key->deleteValue(u"x"_s));
    EXPECT_EQ(machine.registry(), kDisks);
    EXPECT_FALSE(QFileInfo::exists(machine.folder() + u"/registry.reg.lock"_s));
}

TEST(RegistryTest, WritersReplaceTheFileWholeAndKeepWhatTheyDidNotChange) {
    MachineFixture machine;
    machine.writeRegistry(
        "REGEDIT4\n"
        "; the loader's start\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\n"
        "\"Other\"=\"/usr/bin/other\"\n"
        "\"ZEL AUTO LOADER\"=\"old\"\n"
        "\"Last\"=dword:00000002\n");
    // This handle is opened before any write, so the later readAll shows whether the old file was
    // overwritten in place or replaced.
    QFile before(machine.folder() + u"/registry.reg"_s);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));

    // create opens the key and makes any missing parents along the way.
    const std::optional<RegKey> run =
        Registry::localMachine().create(u"Software\\Microsoft\\Windows\\CurrentVersion\\Run"_s);
    ASSERT_TRUE(run);
    // The name matches the existing "ZEL AUTO LOADER" without regard to case, so its data is
    // replaced and the stored spelling kept, as the expected file shows.
    EXPECT_TRUE(run->setValue(u"ZEL Auto Loader"_s, RegValue::fromText(u"/opt/zel/zelloader"_s)));
    // Deletion also matches without regard to case, so the second attempt finds nothing and fails.
    EXPECT_TRUE(run->deleteValue(u"other"_s));
    EXPECT_FALSE(run->deleteValue(u"Other"_s));
    const std::optional<RegKey> device = Registry::localMachine().create(
        u"SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_1&PID_2\\5&3&0\\Device Parameters\\"_s);
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->setValue(u"ZELDevIndex"_s, RegValue::fromBinary("\x01")));
    EXPECT_TRUE(device->setValue(u"ZELSettings"_s, RegValue::fromNumber(1)));
    // The USB key still has sub-keys and is not deleted.
    EXPECT_FALSE(Registry::localMachine().deleteKey(u"SYSTEM\\CurrentControlSet\\Enum\\USB"_s));
    // A value name containing a line break is refused and leaves no trace in the file.
    EXPECT_FALSE(device->setValue(u"Line\nBreak"_s, RegValue::fromNumber(1)));

    // The whole file is rewritten: a blank line follows the header comment, each parent key gets
    // its own section, Software sorts before SYSTEM as SOFTWARE < SYSTEM, and the deleted value is
    // gone.
    EXPECT_EQ(machine.registry().toStdString(),
              "REGEDIT4\n"
              "; the loader's start\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Microsoft]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\n"
              "\"ZEL AUTO LOADER\"=\"/opt/zel/zelloader\"\n"
              "\"Last\"=dword:00000002\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SYSTEM]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\USB]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_1&PID_2]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_1&PID_2\\5&3&0]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_1&PID_2\\5&3&0\\"
              "Device Parameters]\n"
              "\"ZELDevIndex\"=hex:01\n"
              "\"ZELSettings\"=dword:00000001\n"
              "\n");
    // The old file was replaced, not written over: a reader holding it still has all of it.
    EXPECT_TRUE(before.readAll().endsWith("\"Last\"=dword:00000002\n"));

    // Once its key is deleted, the device handle reads nothing and its writes fail instead of
    // recreating the key.
    EXPECT_TRUE(device->deleteValue(u"ZELDevIndex"_s));
    EXPECT_TRUE(Registry::localMachine().deleteKey(
        u"SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_1&PID_2\\5&3&0\\Device Parameters"_s));
    EXPECT_FALSE(device->value(u"ZELSettings"_s));
    EXPECT_FALSE(device->setValue(u"ZELSettings"_s, RegValue::fromNumber(2)));  // deleted
    EXPECT_FALSE(machine.registry().contains("Device Parameters"));
}

// Six threads set 15 distinct values each through one handle; all 90 must be there afterwards, so
// no writer's rewrite of the file may drop another's value.
TEST(RegistryTest, WritersAtTheSameTimeLoseNothing) {
    MachineFixture machine;
    const std::optional<RegKey> key = Registry::localMachine().create(u"Software\\Busy"_s);
    ASSERT_TRUE(key);
    std::vector<std::thread> writers;
    for (int w = 0; w < 6; ++w) {
        writers.emplace_back([&key, w] {
            for (int i = 0; i < 15; ++i) {
                key->setValue(u"w%1-%2"_s.arg(w).arg(i), RegValue::fromNumber(quint32(i)));
            }
        });
    }
    for (std::thread& t : writers) {
        t.join();
    }
    for (int w = 0; w < 6; ++w) {
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(key->value(u"w%1-%2"_s.arg(w).arg(i)).value_or(RegValue{}).number(),
                      quint32(i));
        }
    }
}

TEST(RegistryTest, NothingIsWrittenWhereTheFileCannotBeReadOrTheFolderIsGone) {
    MachineFixture machine;
    // A folder standing where the file should be cannot be read: create fails and leaves it a
    // folder, and open finds nothing.
    ASSERT_TRUE(QDir().mkpath(machine.folder() + u"/registry.reg"_s));
    EXPECT_FALSE(Registry::localMachine().create(u"Software\\X"_s));
    EXPECT_TRUE(QFileInfo(machine.folder() + u"/registry.reg"_s).isDir());
    EXPECT_FALSE(Registry::localMachine().open(u"Software"_s));

    // With the machine folder gone, create makes nothing and even the root lists no sub-key.
    ASSERT_TRUE(QDir(machine.folder()).removeRecursively());
    EXPECT_FALSE(Registry::localMachine().create(u"Software\\X"_s));
    EXPECT_FALSE(Registry::localMachine().subKeyName(0));
}

// Keys and values stay within the system's own limits: a name one character too long, a key one
// level too deep or data one byte beyond 1 MB is refused and leaves the file as it was, and a
// file that holds such a key or value keeps it as a line it cannot take, growing nothing.
TEST(RegistryTest, KeysAndValuesBeyondTheLimitsAreRefused) {
    MachineFixture machine;
    const RegKey hklm = Registry::localMachine();
    const std::optional<RegKey> software = hklm.create(u"Software"_s);
    ASSERT_TRUE(software);
    // Builds a path of levels names "k" joined by backslashes.
    const auto deep = [](int levels) {
        QStringList names;
        for (int i = 0; i < levels; ++i) {
            names.append(u"k"_s);
        }
        return names.join(u'\\');
    };
    const QString fileName = machine.folder() + u"/registry.reg"_s;
    const auto onDisk = [&] {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // HKEY_LOCAL_MACHINE\Software is two levels.
    EXPECT_TRUE(software->create(QString(255, u'n')));
    // 510 levels below Software's two make 512, the most accepted; deep(511) below makes 513 and
    // is refused.
    EXPECT_TRUE(software->create(deep(510)));
    EXPECT_TRUE(software->setValue(QString(16383, u'v'), RegValue::fromNumber(1)));
    EXPECT_TRUE(software->setValue(u"big"_s, RegValue::fromBinary(QByteArray(1 << 20, 'b'))));
    // Taken after the largest accepted changes; every refusal after this must leave these bytes
    // untouched.
    const QByteArray before = onDisk();
    EXPECT_FALSE(software->create(QString(256, u'n')));
    EXPECT_FALSE(software->create(deep(511)));
    EXPECT_FALSE(software->setValue(QString(16384, u'v'), RegValue::fromNumber(1)));
    EXPECT_FALSE(
        software->setValue(u"big"_s, RegValue::fromBinary(QByteArray((1 << 20) + 1, 'b'))));
    EXPECT_EQ(onDisk(), before);

    // With the root this header is 513 levels, one too many, so the parser keeps it as a line and
    // loads no key, not even its 511-level prefix opened below.
    const QByteArray tooDeep = "[HKEY_LOCAL_MACHINE\\" + deep(512).toUtf8() + "]";
    // (1 << 20) + 1 bytes as "00," repeated with the final comma chopped, one byte over the data
    // limit.
    const QByteArray tooBig =
        "\"huge\"=hex:" + QByteArray("00,").repeated((1 << 20) + 1).chopped(1);
    machine.writeRegistry("REGEDIT4\n\n" + tooDeep + "\n\n[HKEY_LOCAL_MACHINE\\Software]\n" +
                          tooBig + "\n");
    EXPECT_FALSE(hklm.open(deep(511)));
    // The Software key still opens, but the value over the limit is not readable.
    EXPECT_FALSE(hklm.open(u"Software"_s)->value(u"huge"_s));
    // This write rewrites the file, which must carry both unreadable lines over once, unchanged:
    // the result stays under their lengths plus 200 bytes.
    ASSERT_TRUE(software->setValue(u"small"_s, RegValue::fromNumber(2)));
    const QByteArray after = onDisk();
    EXPECT_LT(after.size(), tooDeep.size() + tooBig.size() + 200);
    EXPECT_TRUE(after.contains(tooDeep + "\n"));
    EXPECT_TRUE(after.contains(tooBig + "\n"));
}
