/*
 * Tests RegText, which parses registry export text into a RegTree of keys and values and writes a
 * tree back as text. Parsing reads each value form and matches keys without regard to case, with a
 * later value replacing an earlier one. It keeps comments and lines it cannot take, so write puts
 * them back where they stood. Writing orders keys by upper-cased name and gives each value one
 * fixed form. Several cases check that parsing and writing what was written gives the same bytes
 * again.
 */
#include "platform/registry/regtext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::RegText;
using platform::RegTree;
using platform::RegValue;
using namespace Qt::StringLiterals;

namespace {

// Dereferences without a check, so callers pass only paths that split.
QStringList path(const QString& text) {
    return *RegTree::splitPath(text);
}

// A missing key or value becomes a RegValue of type 0xFFFF with data "missing", so the checks fail
// with a visible mismatch instead of dereferencing null.
RegValue valueOf(const RegTree& tree, const QString& key, const QString& name) {
    const RegTree::Key* k = tree.find(path(key));
    const RegValue* v = k != nullptr ? k->value(name) : nullptr;
    return v != nullptr ? *v : RegValue{0xFFFF, "missing"};
}

QStringList subKeyNames(const RegTree::Key& key) {
    QStringList names;
    for (const RegTree::Key& sub : key.subKeys) {
        names.append(sub.name);
    }
    return names;
}

}  // namespace

TEST(RegTextTest, ReadsEveryValueForm) {
    // Lines end in CRLF, and "Long" continues over a CRLF line and then an LF line, each ending in
    // a backslash.
    const RegTree tree = RegText::parse(
        "REGEDIT4\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Values]\r\n"
        "@=\"default\"\r\n"
        "\"Path\"=\"C:\\\\Program Files\\\\\\\"x\\\" \\\\\"\r\n"
        "\"Odd\\\\\"=\"a\\qb\"\r\n"
        "\"Spaced\" = \"yes\"\r\n"
        "\"Number\"=dword:0000000F\r\n"
        "\"Short\"=dword:1\r\n"
        "\"Bytes\"=hex:01,ff,  7\r\n"
        "\"Empty\"=hex:\r\n"
        "\"Expand\"=hex(2):25,41,25,00\r\n"
        "\"Multi\"=hex(7):61,00,62,63,00,00\r\n"
        "\"Qword\"=hex(b):01,02,03,04,05,06,07,08\r\n"
        "\"Long\"=hex:00,01,02,\\\r\n"
        "  03,04,\\\n"
        "  05\r\n"
        "\"\xE6\x97\xA5\"=\"\xE6\x9C\xAC\"\r\n");
    const QString key = u"HKEY_LOCAL_MACHINE\\Software\\Values"_s;
    // Text is stored with its NUL, "\\" and "\"" unescape while "\q" keeps its backslash, spaces
    // around '=' are allowed, dword:1 pads to four little-endian bytes, a lone hex digit 7 is one
    // byte, and hex(b) keeps type 0x0B as given.
    const std::pair<QString, RegValue> cases[] = {
        {u""_s, {RegValue::Text, "default\0"_ba}},
        {u"Path"_s, {RegValue::Text, "C:\\Program Files\\\"x\" \\\0"_ba}},
        {u"Odd\\"_s, {RegValue::Text, "a\\qb\0"_ba}},  // an unknown escape keeps its backslash
        {u"spaced"_s, {RegValue::Text, "yes\0"_ba}},
        {u"Number"_s, {RegValue::Number, "\x0F\0\0\0"_ba}},
        {u"Short"_s, {RegValue::Number, "\x01\0\0\0"_ba}},
        {u"Bytes"_s, {RegValue::Binary, "\x01\xFF\x07"_ba}},
        {u"Empty"_s, {RegValue::Binary, {}}},
        {u"Expand"_s, {RegValue::ExpandText, "%A%\0"_ba}},
        {u"Multi"_s, {RegValue::MultiText, "a\0bc\0\0"_ba}},
        {u"Qword"_s, {0x0B, "\x01\x02\x03\x04\x05\x06\x07\x08"_ba}},
        {u"Long"_s, {RegValue::Binary, "\x00\x01\x02\x03\x04\x05"_ba}},
        {u"\u65E5"_s, {RegValue::Text, "\xE6\x9C\xAC\0"_ba}},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(valueOf(tree, key, name).type, value.type);
        EXPECT_EQ(valueOf(tree, key, name).data.toHex(' '), value.data.toHex(' '));
    }
    // text() drops the trailing NUL; texts() splits at each NUL and stops at the double NUL.
    EXPECT_EQ(valueOf(tree, key, u"Expand"_s).text(), u"%A%"_s);
    EXPECT_EQ(valueOf(tree, key, u"Multi"_s).texts(), QStringList({u"a"_s, u"bc"_s}));
    EXPECT_EQ(valueOf(tree, key, u"Number"_s).number(), 15u);
}

TEST(RegTextTest, WritesKeysInTheRegistrysOrderAndEachValueInItsForm) {
    RegTree tree;
    RegTree::Key& values = tree.findOrAdd(path(u"HKEY_LOCAL_MACHINE\\Software\\b"_s));
    values.setValue(u""_s, RegValue::fromText(u"\"quoted\" C:\\dir"_s));
    values.setValue(u"Number"_s, RegValue::fromNumber(0xABC));
    values.setValue(u"Lines"_s, RegValue::fromText(u"one\ntwo"_s));
    values.setValue(u"Expand"_s, RegValue::fromText(u"%TEMP%"_s, RegValue::ExpandText));
    values.setValue(u"Multi"_s, RegValue::fromTexts({u"x"_s, u"y"_s}));
    values.setValue(u"Long"_s, RegValue::fromBinary(QByteArray(30, '\x5A')));
    // A Text value whose data lacks the trailing NUL.
    values.setValue(u"NoNul"_s, {RegValue::Text, "t"});
    tree.findOrAdd(path(u"HKEY_LOCAL_MACHINE\\Software\\A"_s));
    tree.findOrAdd(path(u"HKEY_LOCAL_MACHINE\\Software\\_under"_s));
    tree.findOrAdd(path(u"HKEY_CURRENT_USER\\x"_s));

    // HKEY_CURRENT_USER sorts before HKEY_LOCAL_MACHINE, A before b and '_' after the capitals,
    // and Software gets its own section; a text with a line break or without its NUL is written as
    // hex(1), and a dword as eight lower-case hex digits.
    const QByteArray expected =
        "REGEDIT4\n"
        "\n"
        "[HKEY_CURRENT_USER\\x]\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\Software]\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\Software\\A]\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\Software\\b]\n"
        "@=\"\\\"quoted\\\" C:\\\\dir\"\n"
        "\"Number\"=dword:00000abc\n"
        "\"Lines\"=hex(1):6f,6e,65,0a,74,77,6f,00\n"
        "\"Expand\"=hex(2):25,54,45,4d,50,25,00\n"
        "\"Multi\"=hex(7):78,00,79,00,00\n"
        // Lines of at most 80 columns, the backslash included.
        "\"Long\"=hex:5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,\\\n"
        "  5a,5a,5a,5a,5a,5a,5a,5a\n"
        "\"NoNul\"=hex(1):74\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\Software\\_under]\n"
        "\n";
    EXPECT_EQ(RegText::write(tree).toStdString(), expected.toStdString());
    // Read back, the same tree writes the same bytes.
    EXPECT_EQ(RegText::write(RegText::parse(expected)).toStdString(), expected.toStdString());
}

// Lines the parser cannot read (a dword of nine digits, a delete marker, an unclosed string, bad
// hex, raw bytes) stay with the value before them. A [-...] header or an unknown root starts a
// section that takes no values, so Stray and Also remain text and do not join Kept.
TEST(RegTextTest, CommentsAndLinesItCannotTakeAreWrittenBackWhereTheyStood) {
    const QByteArray text =
        "REGEDIT4\n"
        "; made by hand\n"
        "[HKEY_LOCAL_MACHINE\\Kept]\n"
        "; the player's drive\n"
        "\"Letter\"=\"E\"\n"
        "\"TooLong\"=dword:123456789\n"
        "\"Deleted\"=-\n"
        "\"Open\"=\"no end\n"
        "\"Hex\"=hex:zz,\\\n"
        "  01\n"
        "\"Bytes\"=\xFF\xFE\n"
        "\n"
        "[-HKEY_LOCAL_MACHINE\\Gone]\n"
        "\"Stray\"=\"not Kept's\"\n"
        "[HKEY_NOWHERE\\X]\n"
        "\"Also\"=dword:00000001\n"
        "\n"
        "[hkey_local_machine\\kept\\Sub]\n"
        "\"After\"=\"a bad header\"\n";
    const RegTree tree = RegText::parse(text);
    const RegTree::Key* kept = tree.find(path(u"HKEY_LOCAL_MACHINE\\KEPT"_s));
    ASSERT_NE(kept, nullptr);
    // Value names are found without regard to case.
    ASSERT_NE(kept->value(u"letter"_s), nullptr);
    EXPECT_EQ(kept->value(u"Stray"_s), nullptr);
    EXPECT_EQ(kept->value(u"Also"_s), nullptr);
    EXPECT_EQ(tree.find(path(u"HKEY_LOCAL_MACHINE\\Gone"_s)), nullptr);
    // The lower-cased header still lands under Kept, so After belongs to Sub.
    EXPECT_NE(tree.find(path(u"HKEY_LOCAL_MACHINE\\Kept\\sub"_s))->value(u"After"_s), nullptr);

    // The blank line inside Kept's text run is dropped, and the Sub header is written with the
    // upper-case root and Kept's stored spelling.
    const QByteArray expected =
        "REGEDIT4\n"
        "; made by hand\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\Kept]\n"
        "; the player's drive\n"
        "\"Letter\"=\"E\"\n"
        "\"TooLong\"=dword:123456789\n"
        "\"Deleted\"=-\n"
        "\"Open\"=\"no end\n"
        "\"Hex\"=hex:zz,\\\n"
        "  01\n"
        "\"Bytes\"=\xFF\xFE\n"
        "[-HKEY_LOCAL_MACHINE\\Gone]\n"
        "\"Stray\"=\"not Kept's\"\n"
        "[HKEY_NOWHERE\\X]\n"
        "\"Also\"=dword:00000001\n"
        "\n"
        "[HKEY_LOCAL_MACHINE\\Kept\\Sub]\n"
        "\"After\"=\"a bad header\"\n"
        "\n";
    EXPECT_EQ(RegText::write(tree).toStdString(), expected.toStdString());
    EXPECT_EQ(RegText::write(RegText::parse(expected)).toStdString(), expected.toStdString());
}

TEST(RegTextTest, KeysMeetWithoutRegardToCaseAndTheLaterValueWins) {
    // The second header differs in case and ends in a backslash yet names the same key; the
    // doubled backslash before Empty makes that header unusable, so no Empty key appears.
    const RegTree tree = RegText::parse(
        "REGEDIT4\n"
        "[HKEY_LOCAL_MACHINE\\Enum\\SCSI\\Dev]\n"
        "\"Value\"=\"first\"\n"
        "[HKEY_LOCAL_MACHINE\\ENUM\\scsi\\dev\\]\n"
        "\"VALUE\"=\"second\"\n"
        "[HKEY_LOCAL_MACHINE\\Enum\\SCSI\\b]\n"
        "[HKEY_LOCAL_MACHINE\\Enum\\SCSI\\_c]\n"
        "[HKEY_LOCAL_MACHINE\\Enum\\SCSI\\A]\n"
        "[HKEY_LOCAL_MACHINE\\Enum\\SCSI\\\\Empty]\n");
    const RegTree::Key* scsi = tree.find(path(u"hkey_local_machine\\enum\\Scsi"_s));
    ASSERT_NE(scsi, nullptr);
    // Sorted by upper-cased name: "_" (5F) comes after the capitals, before the small letters.
    EXPECT_EQ(subKeyNames(*scsi), QStringList({u"A"_s, u"b"_s, u"Dev"_s, u"_c"_s}));
    const RegTree::Key* dev = scsi->subKey(u"DEV"_s);
    // The later "VALUE" replaced the first entry in place, keeping its spelling "Value".
    ASSERT_EQ(dev->entries.size(), 1);
    EXPECT_EQ(dev->entries[0].name, u"Value"_s);
    EXPECT_EQ(dev->entries[0].value.text(), u"second"_s);
}

TEST(RegTextTest, AValueSetAfterABrokenContinuedLineStaysAValue) {
    // The file ends inside a continued hex line.
    RegTree tree = RegText::parse(
        "REGEDIT4\n"
        "[HKEY_LOCAL_MACHINE\\A]\n"
        "\"Broken\"=hex:01,02,\\\n");
    tree.findOrAdd(path(u"HKEY_LOCAL_MACHINE\\A"_s)).setValue(u"New"_s, RegValue::fromNumber(7));
    const QByteArray written = RegText::write(tree);
    // A blank line is written between the dangling continuation and New, so a reader does not take
    // New's line as the rest of Broken's hex; parsed again, New is the number 7.
    EXPECT_EQ(written.toStdString(),
              "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\A]\n\"Broken\"=hex:01,02,\\\n\n"
              "\"New\"=dword:00000007\n\n");
    EXPECT_EQ(valueOf(RegText::parse(written), u"HKEY_LOCAL_MACHINE\\A"_s, u"New"_s).number(), 7u);
}

// Files the fuzz target found written back differently the second time: one writing is final.
TEST(RegTextTest, FilesTheFuzzerFoundReadBackAsTheyWereWritten) {
    // The fixtures folder sits next to this source file, found through __FILE__.
    const QDir fixtures(
        QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("fixtures")));
    const QStringList names = fixtures.entryList({QStringLiteral("*.reg")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile fixture(fixtures.filePath(name));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly)) << name.toStdString();
        // The first write may change the file; only a second parse and write must give the same
        // bytes.
        const QByteArray once = RegText::write(RegText::parse(fixture.readAll()));
        EXPECT_EQ(RegText::write(RegText::parse(once)).toStdString(), once.toStdString())
            << name.toStdString();
    }
}
