#include <QDir>
#include <QFileInfo>

#include "tests/tunewright/tags/tagfiletest.h"
#include "tunewright/tags/clsid3mp3.h"

using FuzzFixtureTest = TagFileTest;

// Files the fuzz target once crashed the library with: their tags are kept from its parser,
// so they load with no frames and are left as they are.
TEST_F(FuzzFixtureTest, TagsTheLibraryCannotParseSafelyAreLeftAlone) {
    const QDir fixtures(
        QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("fixtures")));
    const QStringList names = fixtures.entryList({QStringLiteral("*.mp3")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile fixture(fixtures.filePath(name));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray before = fixture.readAll();
        const QString path = write(before, name);
        clsID3MP3 tag;
        tag.setFilename(path);
        EXPECT_EQ(tag.colFrames().size(), 1) << name.toStdString();  // the genre "Unknown"
        tag.setArtist(QStringLiteral("Artist"));
        EXPECT_FALSE(tag.Update()) << name.toStdString();
        EXPECT_FALSE(tag.HasTagType(2)) << name.toStdString();  // no tag it could read
        EXPECT_EQ(bytes(path), before) << name.toStdString();
    }
}
