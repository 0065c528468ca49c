/*
 * Builds the shared Machine from machine.ini in a machine folder and answers its [System]
 * settings, drive letters and volume identities. current() creates the Machine lazily and rebuilds
 * it after reload() or useHost(), moving the new one into the same object. Each constructor loads
 * the ini, fills missing [System] keys from defaults(), and then maps drives. With a [Drives]
 * section, the drives come from its entries. Without one, C: is the home folder and D: onwards are
 * the removable mount points, whose served volumes are recorded. volume() asks [Volumes], then
 * [DriveDisks], then the mount table.
 */
#include "platform/machine/machine.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimeZone>
#include <QVersionNumber>
#include <optional>

#include "platform/machine/bootsector.h"
#include "platform/machine/rawdisk.h"
#include "platform/machine/userlocale.h"

namespace platform {

namespace {

const QString kSystem = QStringLiteral("System");
const QString kDrives = QStringLiteral("Drives");

// The [System] values of a machine that says nothing: NT 5.1 in the host's locale and zone.
IniFile defaults() {
    const WindowsLocale locale = defaultWindowsLocale(QLocale::system());
    // The offset is in seconds ahead of UTC, ignoring daylight saving. A host at UTC+1 gets 3600,
    // which gives a bias of -60 minutes.
    const int offset = QTimeZone::systemTimeZone().standardTimeOffset(QDateTime::currentDateTime());
    IniFile ini;
    ini.setValue(kSystem, QStringLiteral("Platform"), QStringLiteral("NT"));
    ini.setValue(kSystem, QStringLiteral("Version"), QStringLiteral("5.1"));
    // All three keys take the same locale id.
    for (const char* key : {"UserLanguage", "UserLocale", "SystemLocale"}) {
        ini.setValue(kSystem, QString::fromLatin1(key), QString::number(locale.localeId));
    }
    ini.setValue(kSystem, QStringLiteral("AnsiCodePage"), QString::number(locale.ansiCodePage));
    // Windows counts the bias from local time to UTC.
    ini.setValue(kSystem, QStringLiteral("TimeZoneBias"), QString::number(-offset / 60));
    return ini;
}

QString machineFolder() {
    // A non-empty TUNEWRIGHT_MACHINE is used as given, and no default machine.ini is written into
    // it.
    const QString named = qEnvironmentVariable("TUNEWRIGHT_MACHINE");
    if (!named.isEmpty()) {
        return named;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/tunewright/machine");
    const QString ini = folder + QStringLiteral("/machine.ini");
    // A default file is written only when none exists and the folder can be made. If the save
    // fails, the missing file loads as empty and the constructor still fills in the same defaults.
    if (!QFileInfo::exists(ini) && QDir().mkpath(folder)) {
        defaults().save(ini);
    }
    return folder;
}

// stale starts true so that the first current() builds the Machine. Without host, the folder-only
// constructor queries the system itself.
struct CurrentMachine {
    std::optional<Machine> machine;
    std::optional<Host> host;
    bool stale = true;
};

CurrentMachine& currentMachine() {
    static CurrentMachine current;
    return current;
}

}  // namespace

const Machine& Machine::current() {
    CurrentMachine& current = currentMachine();
    if (current.stale) {
        // Assigned in place, so references handed out earlier see the new machine.
        Machine fresh =
            current.host ? Machine(machineFolder(), *current.host) : Machine(machineFolder());
        if (current.machine) {
            *current.machine = std::move(fresh);
        } else {
            current.machine.emplace(std::move(fresh));
        }
        current.stale = false;
    }
    return *current.machine;
}

// Only marks the Machine; it is rebuilt by the next current().
void Machine::reload() {
    currentMachine().stale = true;
}

// Passing nullopt returns to querying the system on the next rebuild.
void Machine::useHost(std::optional<Host> host) {
    currentMachine().host = std::move(host);
    reload();
}

// udev and the storage service are asked only on a desktop that machine.ini leaves open.
Machine::Machine(const QString& folder) : Machine(folder, Host{MountTable::system(), {}, {}}) {
    // The delegated constructor has already mapped the drives with empty disks and served volumes;
    // only here are the real ones fetched.
    if (onDesktop()) {
        disks_ = DesktopDisks(UdevSnapshot::system());
        // Only D: onwards can be served: with no removable mount the bus need not be asked.
        if (!drives_.hostFolder(u'D').isEmpty()) {
            recordServed(UdisksVolumes::system());
        }
    }
}

bool Machine::onDesktop() const {
    // A machine.ini that could not be used counts as neither a desktop nor a [Drives] machine.
    return problem_.isEmpty() && !ini_.hasSection(kDrives);
}

Machine::Machine(const QString& folder, const MountTable& mounts)
    : Machine(folder, Host{mounts, {}, {}}) {}

Machine::Machine(const QString& folder, Host host)
    : folder_(folder), mounts_(std::move(host.mounts)) {
    const QString path = QDir(folder).filePath(QStringLiteral("machine.ini"));
    ini_ = IniFile::load(path, &problem_);
    if (!problem_.isEmpty()) {
        // Neither the drives it meant nor the desktop's: files would be taken for others.
        problem_ = QStringLiteral("The machine file %1 cannot be used: %2.").arg(path, problem_);
        // Even the sections parsed before the bad line are discarded.
        ini_ = IniFile();
    }
    // A key that is present but empty also takes its default, since value returns empty either
    // way.
    for (const auto& [key, fallback] : defaults().entries(kSystem)) {
        if (ini_.value(kSystem, key).isEmpty()) {
            ini_.setValue(kSystem, key, fallback);
        }
    }
    userLocaleId_ = number(QStringLiteral("UserLocale"));
    ansiCodePage_ = number(QStringLiteral("AnsiCodePage"));
    // With a problem, no drive is mapped at all.
    if (!problem_.isEmpty()) {
        return;
    }
    if (!ini_.hasSection(kDrives)) {
        disks_ = DesktopDisks(host.disks);
        drives_.map(u'C', QDir::homePath());
        QChar letter = u'D';
        for (const QString& point : mounts_.removableMountPoints()) {
            // Letters run from D to Z, so at most 23 mount points are mapped and the rest are left
            // out.
            if (letter > u'Z') {
                break;
            }
            drives_.map(letter, point);
            letter = QChar(letter.unicode() + 1);
        }
        recordServed(host.served);
        return;
    }
    for (const auto& [key, hostFolder] : ini_.entries(kDrives)) {
        // Key "e" maps E:, while a key longer than one character gives a null QChar that fails the
        // range check. A relative folder such as "music" resolves against the machine folder.
        const QChar letter = key.size() == 1 ? key[0].toUpper() : QChar();
        if (letter >= u'A' && letter <= u'Z' && !hostFolder.isEmpty()) {
            drives_.map(letter, QDir(folder_).absoluteFilePath(hostFolder));
        }
    }
}

// Recorded while the sticks are mounted, so one unmounted later is still known for formatting.
void Machine::recordServed(const UdisksVolumes& served) {
    // served is looked up by the host folder that each letter maps.
    for (const QChar letter : drives_.letters()) {
        // C: is the home folder; D: onwards are the removable mount points.
        const UdisksVolume* volume =
            letter == u'C' ? nullptr : served.at(drives_.hostFolder(letter));
        if (volume != nullptr) {
            served_.insert(letter, *volume);
        }
    }
}

std::optional<UdisksVolume> Machine::servedVolume(QChar letter) const {
    // The letter is upper-cased, so "e" finds E:.
    const auto found = served_.constFind(letter.toUpper());
    return found == served_.cend() ? std::nullopt : std::optional(found.value());
}

QString Machine::value(const QString& section, const QString& key, const QString& fallback) const {
    return ini_.value(section, key, fallback);
}

int Machine::number(const QString& key) const {
    bool ok = false;
    const int n = ini_.value(kSystem, key).toInt(&ok);
    // A value that is not an integer, such as "TimeZoneBias=abc", falls back to the default's
    // number.
    return ok ? n : defaults().value(kSystem, key).toInt();
}

bool Machine::isNT() const {
    // Anything other than "9x", including an empty value, counts as NT.
    return ini_.value(kSystem, QStringLiteral("Platform")).compare(u"9x", Qt::CaseInsensitive) != 0;
}

QVersionNumber Machine::version() const {
    const QString key = QStringLiteral("Version");
    const QVersionNumber version = QVersionNumber::fromString(ini_.value(kSystem, key));
    // A Version that does not parse falls back to the default, 5.1.
    return version.isNull() ? QVersionNumber::fromString(defaults().value(kSystem, key)) : version;
}

int Machine::versionMajor() const {
    return version().majorVersion();
}
int Machine::versionMinor() const {
    return version().minorVersion();
}

int Machine::userLanguageId() const {
    return number(QStringLiteral("UserLanguage"));
}
int Machine::systemLocaleId() const {
    return number(QStringLiteral("SystemLocale"));
}
int Machine::timeZoneBias() const {
    return number(QStringLiteral("TimeZoneBias"));
}

VolumeInfo Machine::volume(QChar letter) const {
    const QString drive(letter.toUpper());
    const QString given = ini_.value(QStringLiteral("Volumes"), drive);
    if (!given.isEmpty()) {
        // "1234-ABCD My Disk" gives a serial from "1234-ABCD" and the label "My Disk". A value
        // with no blank has an empty label.
        const qsizetype blank = given.indexOf(u' ');
        return {MountTable::serialFromUuid(given.first(blank < 0 ? given.size() : blank)),
                blank < 0 ? QString() : given.sliced(blank + 1)};
    }
    const QString disk = ini_.value(QStringLiteral("DriveDisks"), drive);
    if (!disk.isEmpty()) {
        // A disk that cannot be opened, or whose boot sector gives nothing, yields an empty
        // VolumeInfo.
        const std::optional<RawDisk> raw = RawDisk::open(*this, disk);
        return raw ? BootSector::volumeOfDisk(*raw, AnsiCodec(ansiCodePage()))
                         .value_or(VolumeInfo{})
                   : VolumeInfo{};
    }
    const QString hostFolder = drives_.hostFolder(letter);
    if (hostFolder.isEmpty()) {
        return {};
    }
    // canonicalFilePath resolves symlinks and is empty when the folder does not exist. In that
    // case the mounted root is looked up by the path as mapped.
    const QString canonical = QFileInfo(hostFolder).canonicalFilePath();
    const std::optional<VolumeInfo> root =
        mounts_.volumeAt(canonical.isEmpty() ? hostFolder : canonical);
    // A root with serial 0 counts as having no identity. Then the volume holding the folder is
    // asked, but only when a canonical path exists.
    if (root && root->serial != 0) {
        return *root;
    }
    return canonical.isEmpty() ? VolumeInfo{} : mounts_.volumeHolding(canonical);
}

}  // namespace platform
