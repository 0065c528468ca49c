/*
 * Tests that IniFile turns text into sections and keys looked up in any case, keeps backslashes in
 * values, and saves a file that loads back the same. Text is parsed from a string, read from a
 * path or written out with save, and a missing file reads as an empty file.
 */
#include "platform/machine/inifile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using platform::IniFile;
using namespace Qt::StringLiterals;

TEST(IniFileTest, SectionsAndKeysIgnoreCaseAndValuesKeepBackslashes) {
    // CRLF endings, comment lines starting with ';' and '#', a line without '=' and a second key
    // differing from the first only in case all go through the same parse.
    const IniFile ini = IniFile::parse(
        u"; a comment\r\n"
        "# another = comment\r\n"
        "[Paths]\r\n"
        "  Music = C:\\My Music\\new  \r\n"
        "music=second one\r\n"
        "no equals sign\r\n"
        "[empty]\r\n");

    // The surrounding spaces are trimmed and the first of the two Music lines is the one value
    // returns.
    EXPECT_EQ(ini.value(u"PATHS"_s, u"MUSIC"_s), u"C:\\My Music\\new"_s);
    // Both Music lines are kept as entries even though they differ only in case.
    EXPECT_EQ(ini.entries(u"paths"_s).size(), 2);
    EXPECT_TRUE(ini.hasSection(u"Empty"_s));
    EXPECT_FALSE(ini.hasSection(u"a comment"_s));
    // A '#' line is a comment, so no key named "# another" exists.
    EXPECT_EQ(ini.value(u"Paths"_s, u"# another"_s, u"none"_s), u"none"_s);
    EXPECT_EQ(ini.value(u"Missing"_s, u"Music"_s, u"none"_s), u"none"_s);
}

TEST(IniFileTest, SetValueReplacesAnyCaseAndSavedFileReadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"machine.ini"_s);
    IniFile ini;
    ini.setValue(u"Drives"_s, u"E"_s, u"/media/old"_s);
    // This replaces the value set above, while the saved file still spells section and key as
    // "Drives" and "E".
    ini.setValue(u"drives"_s, u"e"_s, u"/media/a\\b"_s);
    ini.addSection(u"Volumes"_s);
    ASSERT_TRUE(ini.save(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved text uses bare LF endings and no spaces around '=', and an empty section is still
    // written.
    EXPECT_EQ(file.readAll(), QByteArray("[Drives]\nE=/media/a\\b\n[Volumes]\n"));
    const IniFile back = IniFile::load(path);
    EXPECT_EQ(back.value(u"DRIVES"_s, u"E"_s), u"/media/a\\b"_s);
    EXPECT_TRUE(back.hasSection(u"volumes"_s));
}

TEST(IniFileTest, MissingFileIsEmpty) {
    QTemporaryDir dir;
    // Neither the folder nor the file exists, and load gives an empty file rather than failing.
    const IniFile ini = IniFile::load(dir.filePath(u"absent/machine.ini"_s));
    EXPECT_FALSE(ini.hasSection(u"System"_s));
    EXPECT_TRUE(ini.text().isEmpty());
}
