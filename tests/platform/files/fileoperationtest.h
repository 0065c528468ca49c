#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/files/shfileoperation.h"
#include "tests/support/machinefixture.h"
#include "tests/support/privatehome.h"
#include "tests/support/scriptedprompts.h"

// A PC drive C:, a player drive E:, a trash of the test's own and scripted answers.
class FileOperationTest : public ::testing::Test {
protected:
    struct Outcome {
        int result;
        bool aborted;
    };

    // A modification time no copy would get by chance.
    static constexpr timespec kOldTime{1053166830, 123456789};

    // Writes a file at the path, with kOldTime as its modification time.
    void put(const QString& winPath, const QByteArray& bytes);
    // The bytes of the file at the path; nothing when no file is there.
    std::optional<QByteArray> bytesAt(const QString& winPath) const;
    // The modification time of the file at the path.
    timespec modifiedAt(const QString& winPath) const;
    // Every entry of a folder, hidden ones included.
    QStringList entries(const QString& winFolder) const;

    Outcome run(quint32 func, const QStringList& from, const QStringList& to, quint16 flags);

    // "3 MB": copied in several pieces, so a cancel can come half-way.
    static QByteArray song(char tag, qsizetype size = 3 * 1024 * 1024);

    MachineFixture machine;
    PrivateHome home;
    ScriptedPrompts prompts;
    QString pc = machine.mapDrive('C');
    QString player = machine.mapDrive('E');
};

bool operator==(const timespec& a, const timespec& b);
