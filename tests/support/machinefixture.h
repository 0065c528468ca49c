#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QTemporaryDir>

#include "platform/machine/host.h"

// A machine of its own for one test: a machine folder in a temporary directory whose
// machine.ini holds the [System] defaults (NT 5.1, 1033, code page 1252, bias 0) and no drive.
// Installed as the current machine for the fixture's lifetime.
class MachineFixture {
public:
    MachineFixture();
    ~MachineFixture();
    MachineFixture(const MachineFixture&) = delete;
    MachineFixture& operator=(const MachineFixture&) = delete;

    QString folder() const;
    // Maps the letter to a new empty temporary folder and returns that folder.
    QString mapDrive(QChar letter);
    void mapDrive(QChar letter, const QString& hostFolder);
    // Rewrites one value of machine.ini and reloads the machine.
    void set(const QString& section, const QString& key, const QString& value);
    // machine.ini without [Drives], on a desktop with the host's mounts and disks: a recorded one.
    void useDesktop(const platform::Host& host);
    // A [Disks] line: the device path read from the host file (relative to the machine folder).
    void addDisk(const QString& devicePath, const QString& hostFile);
    // registry.reg of the machine, written whole or read back.
    void writeRegistry(const QByteArray& text);
    QByteArray registry() const;
    QByteArray machineIni() const;

    // The host path of a drive-letter path; fails the test when it does not resolve.
    QString host(const QString& winPath) const;
    // Writes the file (making its folders) and returns its host path.
    QString writeFile(const QString& winPath, const QByteArray& bytes);

private:
    QString iniPath() const;

    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
    int drivesMade_ = 0;
};
