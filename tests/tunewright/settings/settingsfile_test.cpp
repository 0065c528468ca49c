/*
 * Checks reading and writing of the settings file on the fixture's C: drive. Saved is an
 * eighteen-line file whose values all differ from the defaults, and savedRecord builds the record
 * it should read as. lines joins text with a chosen line end, and savedWith replaces one 1-based
 * line. The tests compare the raw bytes a save writes, read records back, feed the reader
 * hand-made and damaged files, and make saves fail. A save returns an empty string on success and
 * a reason otherwise.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "platform/files/winattributes.h"
#include "platform/files/winfiles.h"
#include "tests/support/machinefixture.h"
#include "tests/support/qstringprinter.h"
#include "tunewright/settings/settingsfile.h"

namespace {

const QString SettingsPath = QStringLiteral("C:\\.config\\tunewright\\Mp3Setting.ini");

// A saved file whose every value differs from the defaults.
const QStringList Saved = {"CheckFont= 0 ",
                           "CheckMp3Files= 1 ",
                           "CheckMyDoc= 1 ",
                           "CheckMyFav= 1 ",
                           "EnSubDirSearching= 0 ",
                           "EnUpdateMp3Tag= 0 ",
                           "CustomFontSelect=mnuCustom",
                           "FontName=Arial Narrow",
                           "FontSize= 12 ",
                           "FontBold=True",
                           "FontItaly=False",
                           "SyncMp3Select= 2 ",
                           "SyncMyDoc= 3 ",
                           "SyncMyFav= 2 ",
                           "ReplaceMp3= 1 ",
                           "ReplaceFac= 0 ",
                           "ReplaceDoc= 1 ",
                           "AutoSaveTag= 1 "};

SettingRecord savedRecord() {
    SettingRecord r;
    // Fields left unset keep the record's constructed values, which must match the zeros and False
    // in Saved for the as-saved read to compare equal.
    r.CheckMp3Files = r.CheckMyDoc = r.CheckMyFav = 1;
    r.CustomFontSelect = "mnuCustom";
    r.FontName = "Arial Narrow";
    r.FontSize = 12;
    // True is held as -1 in the record and written as True.
    r.FontBold = -1;
    r.SyncMp3Select = 2;
    r.SyncMyDoc = 3;
    r.SyncMyFav = 2;
    r.ReplaceMp3 = 1;
    r.ReplaceDoc = 1;
    r.AutoSaveTag = 1;
    return r;
}

SettingRecord defaults() {
    SettingRecord r;
    r.setStoredDefaults();
    return r;
}

QByteArray lines(QStringList text, const char* end = "\r\n") {
    // The end also follows the last line, so the result is a complete file; e.g. {"a","b"} gives
    // "a\r\nb\r\n".
    return text.join(QLatin1String(end)).toLatin1() + end;
}

QStringList savedWith(int line, const QString& text) {
    QStringList changed = Saved;
    // Line numbers are 1-based, the way the cases name them.
    changed[line - 1] = text;
    return changed;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override { machine.mapDrive('C'); }
    QByteArray onDisk() const {
        QFile file(machine.host(SettingsPath));
        // A missing or unopenable file yields the marker text (none), so a failed comparison shows
        // it plainly.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    MachineFixture machine;
};

}  // namespace

TEST_F(SettingsFileTest, ASaveFromTheDefaultsWritesTheEighteenLinesInTheirForms) {
    EXPECT_EQ(SettingsFile::save(defaults()), "");
    // Numbers are written with a blank on each side, while texts and truth words get none.
    EXPECT_EQ(onDisk(),
              "CheckFont= 1 \r\nCheckMp3Files= 0 \r\nCheckMyDoc= 0 \r\nCheckMyFav= 0 \r\n"
              "EnSubDirSearching= 1 \r\nEnUpdateMp3Tag= 1 \r\nCustomFontSelect=\r\nFontName=\r\n"
              "FontSize= 8 \r\nFontBold=False\r\nFontItaly=False\r\nSyncMp3Select= 1 \r\n"
              "SyncMyDoc= 1 \r\nSyncMyFav= 1 \r\nReplaceMp3= 2 \r\nReplaceFac= 2 \r\n"
              "ReplaceDoc= 2 \r\nAutoSaveTag= 0 \r\n");
}

TEST_F(SettingsFileTest, EveryFormTheWriterWritesReadsBackUnchanged) {
    SettingRecord extremes = savedRecord();
    // The limits of a 16-bit signed value test both ends of the number form.
    extremes.CheckFont = -32768;
    extremes.CheckMp3Files = -1;
    extremes.CheckMyDoc = 0;
    extremes.CheckMyFav = 32767;
    // Leading and trailing blanks in a text must survive the round trip.
    extremes.FontName = "  Bitstream Vera Sans Mono ";
    extremes.FontBold = 0;
    extremes.FontItaly = -1;
    extremes.ReplaceFac = 2;  // apart from ReplaceDoc, so an exchange would show
    extremes.ManualDiskSelect = 1;
    extremes.ManualDiskIndex = 9;
    for (const SettingRecord& written : {defaults(), savedRecord(), extremes}) {
        ASSERT_EQ(SettingsFile::save(written), "");
        SettingRecord read;
        // The file holds no manual-disk lines, so these fields are copied in first to keep the
        // comparison on the stored ones.
        read.ManualDiskSelect = written.ManualDiskSelect;
        read.ManualDiskIndex = written.ManualDiskIndex;
        SettingsFile::read(read);
        EXPECT_EQ(read, written) << onDisk().toStdString();
    }
    // A negative number takes its minus sign in place of the leading blank.
    EXPECT_TRUE(onDisk().startsWith("CheckFont=-32768 \r\nCheckMp3Files=-1 \r\n"));
}

TEST_F(SettingsFileTest, TextsGoInTheMachinesCodePage) {
    // The machine's ANSI code page is set for this test, and the font name must be written as
    // those bytes and decoded back.
    machine.set("System", "AnsiCodePage", "936");
    SettingRecord record = defaults();
    record.FontName = QStringLiteral("宋体");
    ASSERT_EQ(SettingsFile::save(record), "");
    EXPECT_TRUE(onDisk().contains("\r\nFontName=\xCB\xCE\xCC\xE5\r\n"));
    SettingRecord read;
    SettingsFile::read(read);
    EXPECT_EQ(read.FontName, QStringLiteral("宋体"));
}

TEST_F(SettingsFileTest, TheReaderTakesWholeFilesAndOtherwiseTheDefaults) {
    using Change = std::function<void(SettingRecord&)>;
    const Change asSaved = [](SettingRecord&) {};
    struct Case {
        const char* name;
        QByteArray bytes;              // the file; empty: none is written
        std::optional<Change> change;  // on the saved values; nothing: the defaults
        std::function<void(const QString& host)> mark = {};
    };
    const QByteArray saved = lines(Saved);
    // The reader takes a file only when its first eighteen lines are there and every value parses.
    // A short file, LF-only ends, bad numbers, an unknown truth word, an empty file or a hidden
    // file give the defaults. CR ends, extra lines, no end on the last line, a read-only file,
    // missing blanks and any key text are accepted. Values are taken by position and after the
    // last =, as the exchanged lines and Sans=Serif show.
    const Case cases[] = {
        {"no file", {}, {}},
        {"as saved", saved, asSaved},
        {"ends after line 17", lines(Saved.mid(0, 17)), {}},
        {"lines end in LF alone", lines(Saved, "\n"), {}},
        {"lines end in CR alone", lines(Saved, "\r"), asSaved},
        {"more than 18 lines", saved + "Extra=1\r\n", asSaved},
        {"no line end after line 18", saved.chopped(2), asSaved},
        {"letters as the font size", lines(savedWith(9, "FontSize=big")), {}},
        {"a number above 32767", lines(savedWith(1, "CheckFont=32768")), {}},
        {"a value with no number", lines(savedWith(1, "CheckFont=  ")), {}},
        {"1 without blanks", lines(savedWith(1, "CheckFont=1")),
         Change([](SettingRecord& r) { r.CheckFont = 1; })},
        {"1 with two blanks before", lines(savedWith(1, "CheckFont=  1")),
         Change([](SettingRecord& r) { r.CheckFont = 1; })},
        {"a line without =", lines(savedWith(9, "5")),
         Change([](SettingRecord& r) { r.FontSize = 5; })},
        {"any key text", lines(savedWith(15, "Whatever=0")),
         Change([](SettingRecord& r) { r.ReplaceMp3 = 0; })},
        {"lines 16 and 17 exchanged",
         [] {
             QStringList exchanged = Saved;
             exchanged.swapItemsAt(15, 16);
             return lines(exchanged);
         }(),
         Change([](SettingRecord& r) { std::swap(r.ReplaceDoc, r.ReplaceFac); })},
        {"a font name holding =", lines(savedWith(8, "FontName=Sans=Serif")),
         Change([](SettingRecord& r) { r.FontName = "Serif"; })},
        {"true, TRUE and -1 are true",
         lines(savedWith(10, "FontBold=true").replaceInStrings("FontItaly=False", "FontItaly=-1")),
         Change([](SettingRecord& r) { r.FontItaly = -1; })},
        {"TRUE", lines(savedWith(11, "FontItaly=TRUE")),
         Change([](SettingRecord& r) { r.FontItaly = -1; })},
        {"yes is no truth value", lines(savedWith(10, "FontBold=yes")), {}},
        {"an empty file", QByteArray(""), {}},
        {"a hidden file",
         saved,
         {},
         [](const QString& host) {
             platform::files::setAttributes(host, platform::files::Hidden);
         }},
        {"a read-only file", saved, asSaved,
         [](const QString& host) {
             platform::files::setAttributes(host, platform::files::ReadOnly);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(machine.host(SettingsPath));
        // A null array means no file; an empty but non-null one, as in the empty-file case, writes
        // a zero-byte file.
        if (!c.bytes.isNull()) {
            const QString host = machine.writeFile(SettingsPath, c.bytes);
            if (c.mark) {
                c.mark(host);
            }
        }
        SettingRecord read = savedRecord();
        read.CheckFont = 77;  // what a file that gives the defaults must not leave
        // Both sides hold -1 here, so the comparison checks that the reader leaves ManualDiskIndex
        // alone whether it takes the file or the defaults.
        read.ManualDiskIndex = -1;
        SettingsFile::read(read);
        SettingRecord expected = c.change ? savedRecord() : defaults();
        if (c.change) {
            (*c.change)(expected);
        }
        expected.ManualDiskIndex = -1;
        EXPECT_EQ(read, expected);
        // Attributes are cleared so the next case can remove the file.
        platform::files::setAttributes(machine.host(SettingsPath), 0);
    }
}

TEST_F(SettingsFileTest, AFolderInTheFilesPlaceIsNoFile) {
    // mkpath makes a folder named Mp3Setting.ini where the file belongs.
    ASSERT_TRUE(QDir().mkpath(machine.host("C:\\.config\\tunewright") + "/Mp3Setting.ini"));
    SettingRecord read = savedRecord();
    SettingsFile::read(read);
    EXPECT_EQ(read, defaults());
    // The save must then fail and give a non-empty reason.
    EXPECT_NE(SettingsFile::save(defaults()), "");
}

TEST_F(SettingsFileTest, AFailedSaveSaysWhyAndLeavesTheOldFileWhole) {
    const QByteArray old = lines(Saved);
    SettingRecord chinese = defaults();
    chinese.FontName = QStringLiteral("宋体");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        SettingRecord record;
        QString reason;
    };
    const Case cases[] = {
        {"read-only",
         [&] {
             // Each arrangement marks the freshly written old file with one attribute.
             platform::files::setAttributesAt(SettingsPath, platform::files::ReadOnly,
                                              platform::files::ReadOnly);
         },
         defaults(), "The file is marked read-only."},
        {"hidden",
         [&] {
             platform::files::setAttributesAt(SettingsPath, platform::files::Hidden,
                                              platform::files::Hidden);
         },
         defaults(), "The file is marked hidden."},
        {"system",
         [&] {
             platform::files::setAttributesAt(SettingsPath, platform::files::System,
                                              platform::files::System);
         },
         defaults(), "The file is marked system."},
        {"a font name the code page lacks", [] {}, chinese,
         "FontName \"宋体\" cannot be written in code page 1252."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString host = machine.writeFile(SettingsPath, old);
        c.arrange();
        EXPECT_EQ(SettingsFile::save(c.record),
                  "Setting not saved: C:\\.config\\tunewright\\Mp3Setting.ini\n" + c.reason);
        // The old bytes must be unchanged, whichever check stopped the save.
        EXPECT_EQ(onDisk(), old);
        platform::files::setAttributes(host, 0);
    }
}

TEST_F(SettingsFileTest, AProgramFolderOnADriveWhoseFolderIsGoneCannotBeSaved) {
    const QString player = machine.mapDrive('E');
    // Pointing the program folder at drive E: and removing that drive's host folder leaves nowhere
    // to make the settings folder.
    machine.set("Folders", "Program", "E:\\tunewright\\");
    ASSERT_TRUE(QDir(player).removeRecursively());
    EXPECT_EQ(SettingsFile::save(defaults()),
              "Setting not saved: E:\\tunewright\\Mp3Setting.ini\n"
              "Its folder cannot be made: No such file or directory.");
    // The failed save must not recreate the removed folder.
    EXPECT_FALSE(QDir(player).exists());
}
