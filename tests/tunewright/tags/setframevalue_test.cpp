/*
 * Tests how values set on a clsID3MP3 reach its frame records, which SetFrameValue and the named
 * setters find by a key of frame kind and descriptor. They check the deleted, changed and
 * duplicate marks each setting leaves and the frames each save then writes. Most tests start from
 * three comments, two without descriptor and one with the MusicMatch_Mood descriptor; others cover
 * the unique file identifier, kept as UFID frames per owner, and comments told apart by language.
 * comments() and commentsOnDisk() read the marks in memory and the texts on disk.
 */
#include "tests/tunewright/tags/tagfiletest.h"
#include "tunewright/tags/clsid3mp3.h"

namespace {

// Comment body: a text-encoding byte of zero, the language "eng", the description and its
// terminator, then the text; the explicit length 4 keeps the leading zero byte.
QByteArray comment(const QByteArray& description, const QByteArray& text) {
    return QByteArray("\0eng", 4) + description + '\0' + text;
}

// The three marks of one comment record, copied out for comparison.
struct Marks {
    bool deleted;
    bool changed;
    bool dupe;
};

}  // namespace

class SetFrameValueTest : public TagFileTest {
protected:
    // Two comments with an empty descriptor and language alike, holding other texts.
    void SetUp() override {
        path_ = write(song()
                          .id3v2Frame("COMM", comment("", "first"))
                          .id3v2Frame("COMM", comment("", "other"))
                          .id3v2Frame("COMM", comment("MusicMatch_Mood", "calm")));
        tag_.setFilename(path_);
    }

    // Marks of the comment records without descriptor, in record order, so the Mood comment is
    // left out; with the fixture's file these are "first" then "other".
    QList<Marks> comments() const {
        QList<Marks> result;
        for (const clsID3Frame& record : tag_.colFrames()) {
            if (record.eType == FrameKind::COMM && record.sDescription.isEmpty()) {
                result.append({record.bDeleted, record.bChanged, record.bDupe});
            }
        }
        return result;
    }

    // Each comment on disk as "description=text" in file order, so a descriptorless comment reads
    // "=text".
    QStringList commentsOnDisk() const {
        QStringList texts;
        for (const QByteArray& body : onDisk(path_).bodies("COMM")) {
            const Id3v2Reader::Described c = Id3v2Reader::described(body, true);
            texts.append(c.description + u'=' + c.text);
        }
        return texts;
    }

    QString path_;
    clsID3MP3 tag_;
};

TEST_F(SetFrameValueTest, EmptyMarksEveryFrameOfTheKeyDeletedAndTheSaveRemovesThem) {
    // Emptying the comments marks every descriptorless comment deleted, not only the one shown,
    // while the Mood comment with its own descriptor is untouched.
    tag_.setComments(QString());
    for (const Marks& m : comments()) {
        EXPECT_TRUE(m.deleted);
    }
    EXPECT_EQ(tag_.Mood(), "calm");
    ASSERT_TRUE(tag_.Update());
    EXPECT_EQ(commentsOnDisk(), QStringList{"MusicMatch_Mood=calm"});
}

// The value the user gave last is written, not removed; the other comment was removed with the
// first.
TEST_F(SetFrameValueTest, AValueAfterEmptyLiftsTheDeletedMark) {
    tag_.setComments(QString());
    // The new value lifts the deleted mark from the first comment and marks it changed; the
    // second, "other", stays deleted.
    tag_.setComments(QStringLiteral("again"));
    const QList<Marks> marks = comments();
    ASSERT_EQ(marks.size(), 2);
    EXPECT_FALSE(marks.at(0).deleted);
    EXPECT_TRUE(marks.at(0).changed);
    EXPECT_TRUE(marks.at(1).deleted);
    ASSERT_TRUE(tag_.Update());
    // The revived comment keeps its place ahead of the Mood comment.
    EXPECT_EQ(commentsOnDisk(), (QStringList{"=again", "MusicMatch_Mood=calm"}));
}

// The editor shows the first comment: a value goes to it, and the other stays as it stood.
TEST_F(SetFrameValueTest, AValueGoesToTheFrameShownAndItsNeighbourStays) {
    EXPECT_EQ(tag_.Comments(), "first");
    // Setting the text already shown marks nothing, and "other" is not taken for a copy of "first"
    // since their texts differ.
    tag_.setComments(QStringLiteral("first"));
    for (const Marks& m : comments()) {
        EXPECT_FALSE(m.dupe || m.changed || m.deleted);
    }
    tag_.setComments(QStringLiteral("changed"));
    ASSERT_TRUE(tag_.Update());
    // Only the shown comment takes the new text; "other" stays after it.
    EXPECT_EQ(commentsOnDisk(), (QStringList{"=changed", "=other", "MusicMatch_Mood=calm"}));
}

TEST_F(SetFrameValueTest, KeysNeedKindAndDescriptorAlike) {
    const qsizetype count = tag_.colFrames().size();
    // An empty value for a kind with no record neither adds nor marks a record.
    tag_.SetFrameValue(FrameKind::TALB, QString());  // no such frame: nothing happens
    // The descriptor is matched with its case, so "musicmatch_mood" misses the Mood comment
    // (record 2), which stays undeleted, and an empty value adds no record.
    tag_.SetFrameValue(FrameKind::COMM, QString(), QStringLiteral("musicmatch_mood"));
    EXPECT_EQ(tag_.colFrames().size(), count);
    EXPECT_EQ(tag_.Mood(), "calm");
    EXPECT_FALSE(tag_.colFrames().at(2).bDeleted);

    // A value for a descriptor with no record appends a new one; its lIndex is one more than the
    // count before, so after four records it would be 5.
    tag_.setTempo(QStringLiteral("fast"));
    ASSERT_EQ(tag_.colFrames().size(), count + 1);
    const clsID3Frame& added = tag_.colFrames().last();
    EXPECT_EQ(added.sDescription, "MusicMatch_Tempo");
    EXPECT_EQ(added.lIndex, count + 1);
    EXPECT_TRUE(added.bNew && added.bChanged);
}

TEST_F(SetFrameValueTest, TheSameValueAgainMarksNothingChanged) {
    // Setting the stored text again leaves the record unchanged; the comparison is case-sensitive,
    // so "Calm" counts as a change.
    tag_.setMood(QStringLiteral("calm"));
    EXPECT_FALSE(tag_.colFrames().at(2).bChanged);
    tag_.setMood(QStringLiteral("Calm"));
    EXPECT_TRUE(tag_.colFrames().at(2).bChanged);
}

// A frame the user emptied again before it ever reached the file stays out of it.
TEST_F(SetFrameValueTest, ANewFrameEmptiedBeforeTheSaveIsNotAdded) {
    // The album record is new; emptying it marks it deleted instead of dropping it, and the save
    // leaves it out.
    tag_.setAlbum(QStringLiteral("Kept out"));
    tag_.setAlbum(QString());
    EXPECT_TRUE(tag_.colFrames().last().bDeleted);
    ASSERT_TRUE(tag_.Update());
    EXPECT_TRUE(onDisk(path_).bodies("TALB").isEmpty());
}

using UniqueKeyTest = TagFileTest;

TEST_F(UniqueKeyTest, IsStoredSpreadAndReadsBackWhole) {
    const QString path = write(song());
    clsID3MP3 tag;
    tag.setFilename(path);
    // The key is stored with a blank after each character: "abc" becomes "a b c ", and UniqueKey()
    // drops those blanks again.
    tag.setUniqueKey(QStringLiteral("abc"));
    ASSERT_TRUE(tag.Update());
    const QList<QByteArray> ufid = onDisk(path).bodies("UFID");
    ASSERT_EQ(ufid.size(), 1);
    EXPECT_EQ(Id3v2Reader::identifierData(ufid.first()), "a b c ");
    EXPECT_EQ(tag.UniqueKey(), "abc");
}

TEST_F(UniqueKeyTest, DataStoredOtherwiseReadsAsItIsLessTrailingBlanks) {
    // Each case's data is the owner, a zero terminator and the identifier: spread data reads back
    // whole, other data as it stands less its trailing blanks, and an empty identifier as an empty
    // key.
    const struct {
        QByteArray data;
        const char* key;
    } cases[] = {
        {QByteArrayLiteral("owner\0a b c "), "abc"},
        {QByteArrayLiteral("owner\0xyz  "), "xyz"},
        {QByteArrayLiteral("owner\0x"), "x"},
        {QByteArrayLiteral("owner\0"), ""},
    };
    // Each case writes and loads a file of its own; the data is printed on failure.
    for (const auto& c : cases) {
        clsID3MP3 tag;
        tag.setFilename(write(song().id3v2Frame("UFID", c.data)));
        EXPECT_EQ(tag.UniqueKey(), QString::fromLatin1(c.key)) << c.data.constData();
    }
}

// Identifiers of two owners are two frames, though their data be alike: the key shown is the
// first owner's, and emptying it leaves the other owner's.
TEST_F(UniqueKeyTest, EachOwnerKeepsItsOwnIdentifier) {
    // Two owners with the same identifier "id": separate frames, not copies.
    const QString path =
        write(song()
                  .id3v2Frame("UFID", QByteArrayLiteral("http://one.example\0id"))
                  .id3v2Frame("UFID", QByteArrayLiteral("http://two.example\0id")));
    clsID3MP3 tag;
    tag.setFilename(path);
    EXPECT_EQ(tag.UniqueKey(), "id");
    // An update with nothing set writes both frames back unchanged.
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(onDisk(path).bodies("UFID"),
              (QList<QByteArray>{QByteArrayLiteral("http://one.example\0id"),
                                 QByteArrayLiteral("http://two.example\0id")}));
    // Emptying the key removes only the first owner's frame, the one UniqueKey() read.
    tag.setUniqueKey({});
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(onDisk(path).bodies("UFID"),
              QList<QByteArray>{QByteArrayLiteral("http://two.example\0id")});
}

// Comments in two languages are two records: a value goes to the language of the first.
TEST_F(TagFileTest, ACommentInAnotherLanguageIsNeitherMergedNorChanged) {
    // Inserting a zero at index 4 gives the encoding byte, the language, an empty description's
    // terminator and the text, as in "\0eng\0English".
    const QString path =
        write(song()
                  .id3v2Frame("COMM", QByteArray("\0engEnglish", 11).insert(4, '\0'))
                  .id3v2Frame("COMM", QByteArray("\0deuDeutsch", 11).insert(4, '\0')));
    clsID3MP3 tag;
    tag.setFilename(path);
    // Same empty descriptor but different languages, so neither comment is a copy of the other.
    for (const clsID3Frame& record : tag.colFrames()) {
        EXPECT_FALSE(record.bDupe);
    }
    EXPECT_EQ(tag.Comments(), "English");
    tag.setComments(QStringLiteral("Changed"));
    ASSERT_TRUE(tag.Update());
    QStringList texts;
    for (const QByteArray& body : onDisk(path).bodies("COMM")) {
        const Id3v2Reader::Described c = Id3v2Reader::described(body, true);
        texts.append(QString::fromLatin1(c.language) + u'=' + c.text);
    }
    EXPECT_EQ(texts, (QStringList{"eng=Changed", "deu=Deutsch"}));
    // Emptying removes the English comment, after which Comments() shows the German one.
    tag.setComments({});
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(onDisk(path).bodies("COMM").size(), 1);
    EXPECT_EQ(tag.Comments(), "Deutsch");
}
