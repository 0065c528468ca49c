/*
 * Runs the twcmd program on a fixture machine. The constructor maps C: and D:, records the program
 * folder under Folders/Program and leaves a marker file there. run writes the batch into that
 * folder and waits for twcmd, and bytes and exists read results back through the host paths the
 * fixture maps.
 */
#include "tests/tunewright/listing/twcmdrun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/process/hiddenprocess.h"

TwcmdRun::TwcmdRun() {
    machine.mapDrive(u'C');
    machine.mapDrive(u'D');
    machine.set(QStringLiteral("Folders"), QStringLiteral("Program"), ProgramFolder);
    machine.writeFile(ProgramFolder + QStringLiteral("\\tunewright.txt"), "here");
}

int TwcmdRun::run(const QByteArray& batch) {
    const QString path = ProgramFolder + QStringLiteral("\\findmp3.bat");
    machine.writeFile(path, batch);
    std::unique_ptr<platform::HiddenProcess> twcmd =
        platform::HiddenProcess::start({QStringLiteral(TW_TWCMD), path});
    EXPECT_TRUE(twcmd);
    // When the process cannot start, run returns -1 without waiting, after the failed expectation
    // above.
    if (!twcmd) {
        return -1;
    }
    // A run that does not end within 30 seconds fails the test, but its exit code is still read
    // and returned.
    EXPECT_TRUE(twcmd->wait(30000));
    return twcmd->exitCode();
}

QByteArray TwcmdRun::bytes(const QString& winPath) const {
    QFile file(machine.host(winPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TwcmdRun::exists(const QString& winPath) const {
    return QFileInfo::exists(machine.host(winPath));
}
