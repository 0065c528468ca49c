#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "tests/support/id3v2reader.h"
#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tests/support/scriptedprompts.h"

// A machine with drive C: and scripted prompts, where each test writes its MP3 files.
class TagFileTest : public ::testing::Test {
protected:
    TagFileTest() { machine_.mapDrive(u'C'); }

    // Writes the song to C:\<name> and returns that path.
    QString write(const Mp3Builder& song, const QString& name = QStringLiteral("song.mp3"));
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("song.mp3"));
    QByteArray bytes(const QString& winPath) const;
    Id3v2Reader onDisk(const QString& winPath) const { return Id3v2Reader(bytes(winPath)); }
    QString host(const QString& winPath) const { return machine_.host(winPath); }

    // A short song: a few silent frames.
    static Mp3Builder song() { return Mp3Builder().frames(4); }

    MachineFixture machine_;
    ScriptedPrompts prompts_;
};
