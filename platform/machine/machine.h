#pragma once

#include <QChar>
#include <QMap>
#include <QString>
#include <QVersionNumber>
#include <optional>

#include "platform/machine/desktopdisks.h"
#include "platform/machine/drivemap.h"
#include "platform/machine/host.h"
#include "platform/machine/inifile.h"
#include "platform/machine/mounttable.h"
#include "platform/machine/volumeinfo.h"

namespace platform {

// The picture of "the Windows machine" that the programs run on, read from the machine folder:
// $TUNEWRIGHT_MACHINE, else $XDG_DATA_HOME/tunewright/machine (made with defaults on first use).
class Machine {
public:
    // The machine of this process, loaded on first use. The reference stays valid across
    // reload().
    static const Machine& current();
    // Makes the next current() read the machine folder again (after a test changed it or the
    // environment).
    static void reload();
    // Makes current() take its mounts and disks from the given host instead of this one (a
    // test's recorded desktop); nothing puts this host back. Reloads.
    static void useHost(std::optional<Host> host);

    explicit Machine(const QString& folder);
    // A machine whose drives default to the given host's mounts and disks when machine.ini has
    // no [Drives].
    Machine(const QString& folder, Host host);
    Machine(const QString& folder, const MountTable& mounts);

    QString folder() const { return folder_; }
    // A value of machine.ini; sections and keys compare without regard to case.
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;

    bool isNT() const;         // [System] Platform: NT (default) or 9x
    int versionMajor() const;  // [System] Version: "5.1" by default
    int versionMinor() const;
    int userLanguageId() const;  // [System] UserLanguage, a Windows language id (1033, 1041...)
    int userLocaleId() const { return userLocaleId_; }  // [System] UserLocale
    int systemLocaleId() const;                         // [System] SystemLocale
    int ansiCodePage() const { return ansiCodePage_; }  // [System] AnsiCodePage (1252, 932...)
    int timeZoneBias() const;                           // [System] TimeZoneBias, minutes

    // [Drives] (a relative folder counts from the machine folder); without that section C: is
    // the home folder and D: onwards the removable volumes, in mount order.
    const DriveMap& drives() const { return drives_; }
    // The volume of a drive, in this order: [Volumes] where given ("ABCD-1234 LABEL"); the boot
    // sector of the disk that [DriveDisks] gives the drive (a device path of [Disks]); the
    // volume mounted at the drive's folder; the file system holding the folder. Serial 0 and
    // no label when the folder is missing.
    VolumeInfo volume(QChar letter) const;
    // The file systems mounted on this host (or on the host a test recorded).
    const MountTable& mounts() const { return mounts_; }
    // Whether machine.ini leaves the drives to this desktop (it is missing or has no [Drives]).
    bool onDesktop() const;
    // Why machine.ini, though there, cannot be used (it cannot be read, or a line of it is no
    // INI line), naming the file and the line, for the user; empty when it can. Such a machine
    // has no drives: programs stop at start-up.
    QString problem() const { return problem_; }
    // The disks found on this desktop: only without [Drives].
    const DesktopDisks& desktopDisks() const { return disks_; }
    // The storage service's file system that was mounted at the drive's folder when this
    // machine was read: only for D: onwards without [Drives].
    std::optional<UdisksVolume> servedVolume(QChar letter) const;

private:
    int number(const QString& key) const;
    QVersionNumber version() const;
    void recordServed(const UdisksVolumes& served);

    QString folder_;
    QString problem_;
    IniFile ini_;  // [System] completed with this host's defaults
    // Read once: every list row and every tag asks for them.
    int userLocaleId_ = 0;
    int ansiCodePage_ = 0;
    MountTable mounts_;
    DriveMap drives_;
    DesktopDisks disks_;
    QMap<QChar, UdisksVolume> served_;
};

}  // namespace platform
