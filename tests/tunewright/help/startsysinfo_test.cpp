/*
 * Tests StartSysInfo against registries that name a system-information program in two places: a
 * file path under the MSINFO key and a folder under Shared Tools Location. Each case starts with a
 * fresh machine and scripted prompts. It writes a shell script that leaves a marker file into a
 * folder on a mapped D:, the folder's name holding a space and a semicolon. The registry text is
 * then written and StartSysInfo is called. A case either expects the marker to appear, or expects
 * one Unavailable prompt with an Ok button and no marker. Either way, the registry must be left
 * unchanged with no lock file behind.
 */
#include "tunewright/help/startsysinfo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "tests/support/machinefixture.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/scriptedprompts.h"

using namespace Qt::StringLiterals;

namespace {

const QString Unavailable = u"System Information Is Unavailable At This Time"_s;

// The registry's text, %HOST% standing for the tool folder as a host path and %DRIVE% for it
// as a path on D:, each as REGEDIT4 writes a text.
struct SysInfoCase {
    const char* name;
    // REGEDIT4 body with %P1%, %P2%, %HOST%, %DRIVE% and %LONG% to be filled in by registryText.
    const char* keys;
    const char* toolName;  // the marker-writing script's name in the tool folder
    // Whether the marker is expected, that is, whether some program should have been started.
    bool started;
};

const char* const Place1 = R"([HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO])";
const char* const Place2 = R"([HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools Location])";

// When place 1 names no usable file, or holds a number or an over-long value, place 2's folder is
// expected to be used. A case counts as started only when the script there bears the name it is
// looked up by.
const QList<SysInfoCase> SysInfoCases = {
    {"place 1 as a drive-letter path", "%P1%\n\"PATH\"=\"%DRIVE%\\\\sysinfo.sh\"\n", "sysinfo.sh",
     true},
    {"place 1 as a host path", "%P1%\n\"PATH\"=\"%HOST%/sysinfo.sh\"\n", "sysinfo.sh", true},
    {"place 1 names a missing file", "%P1%\n\"PATH\"=\"%HOST%/gone.sh\"\n", "sysinfo.sh", false},
    {"only place 2, a host folder", "%P2%\n\"MSINFO\"=\"%HOST%\"\n", "msinfo32.exe", true},
    {"only place 2, a drive-letter folder", "%P2%\n\"MSINFO\"=\"%DRIVE%\"\n", "msinfo32.exe",
     true},
    {"place 2's folder without the program", "%P2%\n\"MSINFO\"=\"%HOST%\"\n", "sysinfo.sh",
     false},
    {"neither place", "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n", "msinfo32.exe", false},
    {"place 1 as a number", "%P1%\n\"PATH\"=dword:00000001\n%P2%\n\"MSINFO\"=\"%HOST%\"\n",
     "msinfo32.exe", true},
    {"place 1 longer than 1024 bytes",
     "%P1%\n\"PATH\"=\"%HOST%/%LONG%\"\n%P2%\n\"MSINFO\"=\"%HOST%\"\n", "msinfo32.exe", true},
};

// Writes an executable script that leaves a file "marker" in its own folder when it runs.
void writeTool(const QString& path) {
    QFile tool(path);
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\n: > \"${0%/*}/marker\"\n");
    tool.close();
    ASSERT_TRUE(tool.setPermissions(tool.permissions() | QFile::ExeOwner));
}

QByteArray registryText(const SysInfoCase& c, const QString& toolFolder) {
    QString keys = QString::fromLatin1(c.keys);
    // The doubled backslash suits REGEDIT4 string escaping: "%DRIVE%\\sysinfo.sh" becomes "D:\\sys
    // info;x\\sysinfo.sh" in the file, which reads as D:\sys info;x\sysinfo.sh. %LONG% is 1100
    // letters, which pushes the value past 1024 bytes.
    keys.replace(u"%P1%"_s, QLatin1String(Place1))
        .replace(u"%P2%"_s, QLatin1String(Place2))
        .replace(u"%HOST%"_s, toolFolder)
        .replace(u"%DRIVE%"_s, u"D:\\\\sys info;x"_s)
        .replace(u"%LONG%"_s, QString(1100, u'a'));
    return "REGEDIT4\n\n" + keys.toUtf8();
}

}  // namespace

TEST(StartSysInfoTest, StartsTheProgramTheRegistryNamesOrSaysItIsUnavailable) {
    for (const SysInfoCase& c : SysInfoCases) {
        SCOPED_TRACE(c.name);
        // A fresh machine and prompts for each case, so no registry or answers carry over.
        MachineFixture machine;
        ScriptedPrompts prompts;
        const QString drive = machine.mapDrive(u'D');
        // A path that a shell or a command-line split would break.
        const QString toolFolder = drive + u"/sys info;x"_s;
        ASSERT_TRUE(QDir().mkpath(toolFolder));
        writeTool(toolFolder + u'/' + QLatin1String(c.toolName));
        machine.writeRegistry(registryText(c, toolFolder));
        // A snapshot that lets the test show StartSysInfo only reads the registry.
        const QByteArray before = machine.registry();

        StartSysInfo();

        const QString marker = toolFolder + u"/marker"_s;
        if (c.started) {
            // The script runs on its own, so the test waits up to 5 s for its marker.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 5000));
            EXPECT_TRUE(prompts.asked().isEmpty());
        } else {
            EXPECT_FALSE(QFileInfo::exists(marker));
            ASSERT_EQ(prompts.asked().size(), 1);
            EXPECT_EQ(prompts.asked()[0].text, Unavailable);
            EXPECT_EQ(prompts.asked()[0].title, u"tunewright"_s);
            EXPECT_EQ(prompts.asked()[0].buttons, platform::Prompts::Buttons::Ok);
        }
        EXPECT_EQ(machine.registry(), before);
        // No registry lock file may be left once the call has returned.
        EXPECT_FALSE(QFileInfo::exists(machine.folder() + u"/registry.reg.lock"_s));
    }
}
