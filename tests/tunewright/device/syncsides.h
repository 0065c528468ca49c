#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "tests/support/machinefixture.h"
#include "tests/support/scriptedprompts.h"

// The PC at C: and the player at E: (DeviceDrive), on a machine with the given time-zone bias.
class SyncSides {
public:
    explicit SyncSides(int bias = 0);
    ~SyncSides();
    SyncSides(const SyncSides&) = delete;
    SyncSides& operator=(const SyncSides&) = delete;

    MachineFixture machine;
    ScriptedPrompts prompts;

    // Writes the file (making its folders), last written at the UTC time and half a second.
    void write(const QString& winPath, const QByteArray& bytes, const QDateTime& written);
    QByteArray bytes(const QString& winPath) const;
    // The file's last write to whole seconds, UTC.
    QDateTime written(const QString& winPath) const;
    // Every file below the folder, as the listing gives them.
    QStringList files(const QString& winFolder) const;
    // Copies each source to its destination as the synchronisation of MP3 files By Date does,
    // which asks nothing; what lands on the player keeps even seconds, as its FAT volume does.
    void copy(const QStringList& sources, const QStringList& destinations);
};
