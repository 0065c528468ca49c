#include <QDir>
#include <QFileInfo>

#include "tests/tunewright/tags/tagfiletest.h"
#include "tunewright/tags/clsid3mp3.h"

using FuzzFixtureTest = TagFileTest;

// Files the fuzz target once crashed on. Whatever a save makes of them, it loses nothing: the
// file is as it was, or a tag that reads whole stands where the old one stood and every byte
// after the old tag follows it.
TEST_F(FuzzFixtureTest, FilesThatOnceCrashedLoseNothing) {
    const QDir fixtures(
        QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("fixtures")));
    const QStringList names = fixtures.entryList({QStringLiteral("*.mp3")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile fixture(fixtures.filePath(name));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray before = fixture.readAll();
        const QByteArray afterOldTag = Id3v2Reader(before).afterTag();
        const QString path = write(before, name);
        clsID3MP3 tag;
        tag.setFilename(path);
        tag.setArtist(QStringLiteral("Artist"));
        if (!tag.Update()) {
            EXPECT_EQ(bytes(path), before) << name.toStdString();
            continue;
        }
        const Id3v2Reader written = onDisk(path);
        EXPECT_TRUE(written.readWhole()) << name.toStdString();
        EXPECT_EQ(written.afterTag(), afterOldTag) << name.toStdString();
        EXPECT_TRUE(written.ids().contains("TPE1")) << name.toStdString();
    }
}
