/*
 * Gives each test its own machine folder in a temporary directory, points TUNEWRIGHT_MACHINE at it
 * and reloads platform::Machine so the code under test reads it. The destructor clears any desktop
 * host, restores or unsets the variable and reloads again. set, and the drive and disk helpers
 * built on it, load machine.ini, change one value, save it and reload, so the machine follows the
 * file. Setup failures are gtest expectations, not exceptions, so a test carries on after one.
 */
#include "tests/support/machinefixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files/winfiles.h"
#include "platform/machine/inifile.h"
#include "platform/machine/machine.h"

namespace {
const char* const kVariable = "TUNEWRIGHT_MACHINE";

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

// Both the old value and whether the variable was set are kept, so a set but empty variable is
// restored instead of being unset.
MachineFixture::MachineFixture()
    : previous_(qgetenv(kVariable)), hadPrevious_(qEnvironmentVariableIsSet(kVariable)) {
    QDir().mkpath(folder());
    platform::IniFile ini;
    ini.setValue(QStringLiteral("System"), QStringLiteral("Platform"), QStringLiteral("NT"));
    ini.setValue(QStringLiteral("System"), QStringLiteral("Version"), QStringLiteral("5.1"));
    for (const char* key : {"UserLanguage", "UserLocale", "SystemLocale"}) {
        ini.setValue(QStringLiteral("System"), QString::fromLatin1(key), QStringLiteral("1033"));
    }
    ini.setValue(QStringLiteral("System"), QStringLiteral("AnsiCodePage"), QStringLiteral("1252"));
    ini.setValue(QStringLiteral("System"), QStringLiteral("TimeZoneBias"), QStringLiteral("0"));
    ini.addSection(QStringLiteral("Drives"));
    EXPECT_TRUE(ini.save(iniPath()));
    // Set only after machine.ini is saved, then reloaded so the machine is read from this folder.
    qputenv(kVariable, QFile::encodeName(folder()));
    platform::Machine::reload();
}

MachineFixture::~MachineFixture() {
    // Drops a host from useDesktop before the reload, so the restored machine is not left on the
    // desktop.
    platform::Machine::useHost(std::nullopt);
    if (hadPrevious_) {
        qputenv(kVariable, previous_);
    } else {
        qunsetenv(kVariable);
    }
    platform::Machine::reload();
}

QString MachineFixture::folder() const {
    return dir_.filePath(QStringLiteral("machine"));
}

QString MachineFixture::iniPath() const {
    return folder() + QStringLiteral("/machine.ini");
}

QString MachineFixture::mapDrive(QChar letter) {
    // The counter spans all letters, so every call gets a new folder: mapDrive('E') then
    // mapDrive('F') give driveE-1 and driveF-2.
    const QString hostFolder =
        dir_.filePath(QStringLiteral("drive%1-%2").arg(letter).arg(++drivesMade_));
    EXPECT_TRUE(QDir().mkpath(hostFolder));
    mapDrive(letter, hostFolder);
    return hostFolder;
}

void MachineFixture::mapDrive(QChar letter, const QString& hostFolder) {
    set(QStringLiteral("Drives"), QString(letter), hostFolder);
}

void MachineFixture::set(const QString& section, const QString& key, const QString& value) {
    platform::IniFile ini = platform::IniFile::load(iniPath());
    ini.setValue(section, key, value);
    EXPECT_TRUE(ini.save(iniPath()));
    platform::Machine::reload();
}

void MachineFixture::useDesktop(const platform::Host& host) {
    platform::IniFile ini = platform::IniFile::load(iniPath());
    // Without [Drives], drive letters come from the host that useHost installs instead of from
    // machine.ini.
    ini.removeSection(QStringLiteral("Drives"));
    EXPECT_TRUE(ini.save(iniPath()));
    platform::Machine::useHost(host);
}

void MachineFixture::addDisk(const QString& devicePath, const QString& hostFile) {
    set(QStringLiteral("Disks"), devicePath, hostFile);
}

void MachineFixture::writeRegistry(const QByteArray& text) {
    QFile file(folder() + QStringLiteral("/registry.reg"));
    // Replaces the whole file; nothing is reloaded here.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
}

QByteArray MachineFixture::registry() const {
    return contents(folder() + QStringLiteral("/registry.reg"));
}

QByteArray MachineFixture::machineIni() const {
    return contents(iniPath());
}

QString MachineFixture::host(const QString& winPath) const {
    const std::optional<QString> path = platform::files::hostPath(winPath);
    if (!path) {
        // Records a non-fatal failure and returns an empty string so callers can stop.
        ADD_FAILURE() << "no host path for " << winPath.toStdString();
        return {};
    }
    return *path;
}

QString MachineFixture::writeFile(const QString& winPath, const QByteArray& bytes) {
    const QString path = host(winPath);
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    const bool written = QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                         file.write(bytes) == bytes.size();
    EXPECT_TRUE(written) << "cannot write " << path.toStdString();
    // The path is returned even when the write failed; that failure is already recorded.
    return path;
}
