#pragma once

#include <QByteArray>
#include <QString>

#include "tests/support/machinefixture.h"

// A machine with C: and D: and the program's folder "C:\Program Files\Tune" (a blank in it),
// on which twcmd runs a batch file.
class TwcmdRun {
public:
    TwcmdRun();

    MachineFixture machine;
    static inline const QString ProgramFolder = QStringLiteral("C:\\Program Files\\Tune");
    static inline const QString PcList = QStringLiteral("C:\\Program Files\\Tune\\sPCFiles.txt");

    // Writes the batch's bytes as "findmp3.bat" of the program's folder, runs twcmd on it and
    // returns its exit code.
    int run(const QByteArray& batch);
    // The bytes of a file of a drive; empty when it is not there.
    QByteArray bytes(const QString& winPath) const;
    bool exists(const QString& winPath) const;
};
