/*
 * Tests the registry searches run on the 9x platform. Each case writes Enum\SCSI instances as
 * registry text, sets the version, runs the full search and checks which roots end up with
 * UsbDiskMark. The 4.10 cases expect the marker KRVUSB&CTRL0000 in an instance name. The 4.90 and
 * 4.0 cases expect a USBSTOR instance whose "Disconnect" is 1. A second test calls Win95Search and
 * Win98Search directly to show how each treats a device key that fails to open.
 */
#include "tunewright/device/scsisearch.h"

#include <gtest/gtest.h>

#include "tests/support/qstringprinter.h"
#include "tests/tunewright/device/searchfixture.h"
#include "tunewright/device/drives.h"

namespace {

// An instance under Enum\SCSI\<device> with its values.
QByteArray instance(const QByteArray& device, const QByteArray& name, const QByteArray& values) {
    // Values must end in a newline; several instances are joined by concatenating the returned
    // texts.
    return "[HKEY_LOCAL_MACHINE\\Enum\\SCSI\\" + device + "\\" + name + "]\n" + values;
}

// registry is the text appended after the disk keys; marked lists the expected marked roots, with
// "(no root N)" for a marked index that has no drive.
struct Case {
    const char* name;
    const char* version;
    QByteArray registry;
    QString deviceDrive;
    QStringList marked;
};

TEST(ScsiSearch, MarksTheLetterTheRegistryAssigned) {
    // E and F are drives but K (index 11) is not, so its mark shows as "(no root 11)". A
    // lower-case marker, a lower-case or dword letter, a "Disconnect" of 0 or missing, and the
    // two-character "E:" each leave nothing marked. Instance A lacks the marker, so only B's
    // letter E is marked.
    const Case cases[] = {
        {"98: the marker in an instance's name", "4.10",
         instance("Zel_Player", "KRVUSB&CTRL0000&0001", "\"CurrentDriveLetterAssignment\"=\"F\"\n"),
         "F:\\", {"F:\\"}},
        {"98: the marker in lower case is none", "4.10",
         instance("Zel_Player", "krvusb&ctrl0000&0001", "\"CurrentDriveLetterAssignment\"=\"F\"\n"),
         "Not Found", {}},
        {"98: a letter that is no drive is marked but is no root", "4.10",
         instance("Zel_Player", "KRVUSB&CTRL0000&0001", "\"CurrentDriveLetterAssignment\"=\"K\"\n"),
         "Not Found", {"(no root 11)"}},
        {"98: a value that begins with no capital letter", "4.10",
         instance("Zel_Player", "KRVUSB&CTRL0000&0001", "\"CurrentDriveLetterAssignment\"=\"f\"\n") +
             instance("Zel_Other", "KRVUSB&CTRL0000&0002", "\"CurrentDriveLetterAssignment\"=dword:00000046\n"),
         "Not Found", {}},
        {"98: a device's later instance", "4.10",
         instance("Zel_Player", "A", "\"CurrentDriveLetterAssignment\"=\"C\"\n") +
             instance("Zel_Player", "B&KRVUSB&CTRL0000", "\"CurrentDriveLetterAssignment\"=\"E\"\n"),
         "E:\\", {"E:\\"}},
        {"ME: \"Disconnect\" 1", "4.90",
         instance("Zel_Player", "USBSTOR&0001",
                  "\"CurrentDriveLetterAssignment\"=\"E\"\n\"Disconnect\"=dword:00000001\n"),
         "E:\\", {"E:\\"}},
        {"ME: \"Disconnect\" 0", "4.90",
         instance("Zel_Player", "USBSTOR&0001",
                  "\"CurrentDriveLetterAssignment\"=\"E\"\n\"Disconnect\"=dword:00000000\n"),
         "Not Found", {}},
        {"95: no \"Disconnect\"", "4.0",
         instance("Zel_Player", "USBSTOR&0001", "\"CurrentDriveLetterAssignment\"=\"E\"\n"),
         "Not Found", {}},
        {"95: a letter value longer than its 2-byte buffer", "4.0",
         instance("Zel_Player", "USBSTOR&0001",
                  "\"CurrentDriveLetterAssignment\"=\"E:\"\n\"Disconnect\"=dword:00000001\n"),
         "Not Found", {}},
        {"95: the 98 marker alone does not do", "4.0",
         instance("Zel_Player", "KRVUSB&CTRL0000&0001",
                  "\"CurrentDriveLetterAssignment\"=\"E\"\n\"Disconnect\"=dword:00000001\n"),
         "Not Found", {}},
        {"no Enum\\SCSI key", "4.10", "[HKEY_LOCAL_MACHINE\\Enum\\USB]\n", "Not Found", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchFixture t;
        // Platform and version select which search runs; C, E and F provide the letters the
        // registry values may name.
        t.machine.set("System", "Platform", "9x");
        t.machine.set("System", "Version", c.version);
        t.drive(u'C');
        t.drive(u'E');
        t.drive(u'F');
        t.registryText(c.registry);
        EXPECT_EQ(t.search(), c.deviceDrive);
        EXPECT_EQ(SearchFixture::marked(), c.marked);
        EXPECT_TRUE(t.prompts.asked().isEmpty());
    }
}

// A device key listed but gone when the search opens it: the 95/ME search ends there, the 98
// search goes on with the next.
TEST(ScsiSearch, ADeviceKeyThatDoesNotOpenEndsOnlyThe95Search) {
    SearchFixture t;
    // The instance name carries both USBSTOR and KRVUSB&CTRL0000 with Disconnect 1, so either
    // search would accept it; the only obstacle is the unopenable "Gone" listed first.
    t.registryText(instance("Zel_Player", "USBSTOR&KRVUSB&CTRL0000",
                            "\"CurrentDriveLetterAssignment\"=\"E\"\n\"Disconnect\"=dword:00000001\n"));
    const QStringList devices = {"Gone", "Zel_Player"};

    // No drive is mapped and the table is cleared before each call, so a mark on E shows as "(no
    // root 5)" and the first call's marks cannot carry into the second.
    Drives.clear();
    Win95Search(devices);
    EXPECT_TRUE(SearchFixture::marked().isEmpty());

    Drives.clear();
    Win98Search(devices);
    EXPECT_EQ(SearchFixture::marked(), QStringList{"(no root 5)"});
}

}  // namespace
