/*
 * Checks the frame table that gives each clsID3Frame kind from 0 to 76 a four-character identifier
 * and a title. It also checks the table's translation to and from id3lib's ID3_FrameID numbering,
 * and the marks and field list a clsID3Frame record keeps.
 */
#include <id3/tag.h>

#include <gtest/gtest.h>

#include "tunewright/tags/clsid3frame.h"
#include "tunewright/tags/id3frameinfo.h"
#include "tunewright/tags/libraryframeid.h"

// Kind 0 is the no-frame entry, and kinds 75 and 76 have blank identifiers. Kinds outside 0 to 76
// give empty strings for both identifier and title.
TEST(FrameTableTest, GivesIdentifierAndTitleByKind) {
    const struct {
        qint32 kind;
        const char* abbr;
        const char* title;
    } cases[] = {
        {0, "????", "No known frame"},
        {2, "APIC", "Attached picture"},
        {16, "PCNT", "Play counter"},
        {36, "TIT2", "Title/songname/content description"},
        {67, "WCOP", "Copyright/Legal infromation"},
        {74, "WXXX", "User defined URL link"},
        {75, "    ", "Encrypted meta frame (id3v2.2.x)"},
        {76, "    ", "Compressed meta frame (id3v2.2.1)"},
        {77, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        clsID3Frame record;
        record.eType = c.kind;
        EXPECT_EQ(record.FrameAbbr(), QString::fromLatin1(c.abbr)) << c.kind;
        EXPECT_EQ(record.FrameTitle(), QString::fromLatin1(c.title)) << c.kind;
    }
    // With 3 as its second argument, ID3FrameInfo gives nothing for kind 36.
    EXPECT_EQ(ID3FrameInfo(36, 3), std::nullopt);
}

// The library numbers its frames otherwise: they meet by identifier, and frames the table
// lacks (the ID3v2.4 ones) are kind 0.
TEST(FrameTableTest, TranslatesLibraryFramesByIdentifier) {
    // Every kind from 1 to 76 has a library frame ID that maps back to the same kind.
    for (qint32 kind = 1; kind <= 76; ++kind) {
        const std::optional<ID3_FrameID> id = LibraryFrameID(kind);
        ASSERT_TRUE(id) << kind;
        EXPECT_EQ(TableKind(*id), kind);
        // Kinds 75 and 76 are left out of the identifier comparison, since their table identifiers
        // are blank.
        if (kind < 75) {
            EXPECT_EQ(QString::fromLatin1(ID3_Frame(*id).GetTextID()),
                      ID3FrameInfo(kind, 1).value());
        }
    }
    EXPECT_EQ(TableKind(ID3FID_RECORDINGTIME), 0);
    EXPECT_EQ(TableKind(ID3FID_NOFRAME), 0);
    EXPECT_EQ(LibraryFrameID(0), std::nullopt);
    EXPECT_EQ(LibraryFrameID(77), std::nullopt);
}

// Delete sets only bDeleted: the duplicate and new marks are kept, and bChanged stays false.
TEST(FrameRecordTest, DeleteLeavesTheOtherMarks) {
    clsID3Frame record;
    record.bDupe = true;
    record.bNew = true;
    record.Delete();
    EXPECT_TRUE(record.bDeleted);
    EXPECT_TRUE(record.bDupe);
    EXPECT_TRUE(record.bNew);
    EXPECT_FALSE(record.bChanged);
}

// Loading a second time replaces the field list instead of appending, so four fields remain. The
// text field has size 5, the length of "hello", and one text item.
TEST(FrameRecordTest, LoadDescribesTheFieldsInIdentifierOrderAndReplacesEarlierOnes) {
    clsID3Frame record;
    ID3_Frame comment(ID3FID_COMMENT);
    comment.GetField(ID3FN_TEXT)->Set("hello");
    record.Load(comment);
    record.Load(comment);
    QList<qint32> ids;
    for (const clsID3Field& field : record.colFields) {
        ids.append(field.eFieldID);
    }
    EXPECT_EQ(ids, (QList<qint32>{ID3FN_TEXTENC, ID3FN_TEXT, ID3FN_DESCRIPTION, ID3FN_LANGUAGE}));
    EXPECT_EQ(record.colFields.at(1).lSize, 5);
    EXPECT_EQ(record.colFields.at(1).lTextItemCnt, 1);
}
