/*
 * Tests the find panel of the main window on songs collected from C:\Music. setRows fills every
 * criteria row with a field name, a joiner to the row above and a text, and list() clicks Find.
 * The rows of lvFindFile and status panel 4 are then compared with what each case expects. Further
 * tests cover the numbering width, songs collected twice, play time while another tab is on view,
 * finding with nothing collected, and how picking a field narrows the fields offered in the row
 * below.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "tests/tunewright/library/collectedwindowtest.h"
#include "tunewright/library/find/findcommands.h"
#include "tunewright/library/songs/listtexts.h"

namespace {

using Dialog = ScriptedPrompts::Dialog;

// One find row: the field name, the joiner ("And" or "Or") to the row above, and the text to look
// for.
struct Criterion {
    const char* field;
    const char* joiner;  // row 0 has none
    const char* text;
};

class FindWindowTest : public CollectedWindowTest {
protected:
    void setRows(const QList<Criterion>& criteria) {
        FindPanel& panel = *window.Frame4;
        for (int i = 0; i < FindPanel::Rows; ++i) {
            // Rows past the given ones are reset to no field, no text and the "Or" joiner, so
            // nothing from an earlier case remains.
            const Criterion c = i < criteria.size() ? criteria.at(i) : Criterion{"", "Or", ""};
            panel.Combo2.at(i)->setCurrentText(QLatin1String(c.field));
            panel.Text9.at(i)->setText(QLatin1String(c.text));
            if (i > 0) {
                // Each row after the first has two options: "Or" at index 2i-2 and "And" at 2i-1.
                // So row 1 uses options 0 and 1, and row 2 uses options 2 and 3.
                panel.Option1.at(2 * i - (qstrcmp(c.joiner, "And") == 0 ? 1 : 2))->setChecked(true);
            }
        }
    }
    void list() { QTest::mouseClick(window.Frame4->btFind, Qt::LeftButton); }
    // The rows a find lists for the files, numbered from 1 with the width given.
    static QStringList found(const QStringList& paths, int width) {
        const QString number = QString::number(SongCount);
        QStringList expected;
        for (int i = 0; i < paths.size(); ++i) {
            // A row's text is its number padded with zeros to width, and its key is SongCount's
            // value written twice followed by the path. With width 2 the first row starts "01 ".
            expected.append(QString::number(i + 1).rightJustified(width, u'0') + ' ' + number +
                            number + paths.at(i));
        }
        return expected;
    }
    static QString music(const char* name) { return inFolder("C:\\Music", name); }
    QStringList fields(int row) const {
        const QComboBox* box = window.Frame4->Combo2.at(row);
        QStringList items;
        for (int i = 0; i < box->count(); ++i) {
            items.append(box->itemText(i));
        }
        return items;
    }
    void pick(int row, const QString& field) {
        QComboBox* box = window.Frame4->Combo2.at(row);
        box->setCurrentIndex(box->findText(field));
        // setCurrentIndex alone does not emit activated, the signal a user's choice sends, so it
        // is emitted here by hand.
        emit box->activated(box->currentIndex());
    }
};

// Genres: 8 Jazz, 17 Rock, 13 Pop, 0 Blues. Three artists contain "ella" in different cases, and
// every song has album "Album" and an empty comment.
const QList<CollectedWindowTest::Song> Six = {
    {"a1.mp3", "Blue Moon", "Ella Fitz", 8}, {"a2.mp3", "Red River", "ELLA band", 17},
    {"a3.mp3", "Blue Sky", "Sky Trio", 13},  {"a4.mp3", "Green", "Nobody", 8},
    {"a5.mp3", "Moon River", "ella", 0},     {"a6.mp3", "Other", "Z", 17}};

struct FindCase {
    const char* what;
    QList<Criterion> criteria;
    QStringList files;
};

// Rows combine from the top: blue AND ella gives a1, then OR rock adds a2 and a6. In the last
// case, FileName a3 gives a3, the row with no field is skipped, OR Album alb gives all six, and
// AND Title r keeps the titles containing an r: a2, a4, a5 and a6. An empty text matches nothing,
// yet a following Or row still adds its songs. A row 0 with no field makes the whole find list
// nothing.
const FindCase FindCases[] = {
    {"artist in any case", {{"Artist", "", "eLLa"}}, {"a1.mp3", "a2.mp3", "a5.mp3"}},
    {"title or artist",
     {{"Title", "", "blue"}, {"Artist", "Or", "ella"}},
     {"a1.mp3", "a2.mp3", "a3.mp3", "a5.mp3"}},
    {"title and artist: both must match",
     {{"Title", "", "blue"}, {"Artist", "And", "ella"}},
     {"a1.mp3"}},
    {"rows apply from the top",
     {{"Title", "", "blue"}, {"Artist", "And", "ella"}, {"Genre", "Or", "rock"}},
     {"a1.mp3", "a2.mp3", "a6.mp3"}},
    {"and with an empty text", {{"Title", "", "moon"}, {"Artist", "And", ""}}, {}},
    {"comment alone", {{"Comment", "", "blue"}}, {}},
    {"a field name is exact", {{"title", "", "blue"}}, {}},
    {"empty row 0 text, then genre or",
     {{"Title", "", ""}, {"Genre", "Or", "jazz"}},
     {"a1.mp3", "a4.mp3"}},
    {"no field in row 0", {{"", "", "blue"}, {"Title", "Or", "blue"}}, {}},
    {"rows without a field are skipped",
     {{"FileName", "", "a3"}, {"", "And", "x"}, {"Album", "Or", "alb"}, {"Title", "And", "r"}},
     {"a2.mp3", "a4.mp3", "a5.mp3", "a6.mp3"}},
};

}  // namespace

TEST_F(FindWindowTest, ListsTheSongsThatTheRowsFindInCollectionOrder) {
    collect("C:\\Music", Six);
    for (const FindCase& c : FindCases) {
        SCOPED_TRACE(c.what);
        setRows(c.criteria);
        list();
        QStringList paths;
        for (const QString& file : c.files) {
            paths.append("C:\\Music\\" + file);
        }
        EXPECT_EQ(rows(window.lvFindFile), found(paths, 2));
        // Panel 4 starts with the match count, before a slash.
        EXPECT_EQ(panel(4).left(panel(4).indexOf('/')),
                  QStringLiteral("Total: %1 Files").arg(c.files.size()));
    }
}

TEST_F(FindWindowTest, NumbersTakeOneDigitMoreThanTheCountOfMatchesPlusOne) {
    QList<Song> ten;
    static const char* const names[] = {"n0.mp3", "n1.mp3", "n2.mp3", "n3.mp3", "n4.mp3",
                                        "n5.mp3", "n6.mp3", "n7.mp3", "n8.mp3", "n9.mp3"};
    for (int i = 0; i < 10; ++i) {
        // Nine titles are "Tune", and of those n1 to n5 also have artist "Five".
        ten.append({names[i], i == 0 ? "Other" : "Tune", i < 6 ? "Five" : "Rest", 0});
    }
    collect("C:\\Music", ten);
    setRows({{"Title", "", "tune"}});
    list();
    QStringList nine;
    for (int i = 1; i < 10; ++i) {
        nine.append(QStringLiteral("C:\\Music\\n%1.mp3").arg(i));
    }
    // Nine matches: 9 + 1 = 10 has two digits, and one more makes width 3.
    EXPECT_EQ(rows(window.lvFindFile), found(nine, 3));
    setRows({{"Title", "", "tune"}, {"Artist", "And", "five"}});
    list();
    // Five matches: 5 + 1 = 6 has one digit, and one more makes width 2.
    EXPECT_EQ(rows(window.lvFindFile), found(nine.first(5), 2));
}

TEST_F(FindWindowTest, ASongCollectedTwiceIsListedOnceAndItsSecondNumberIsSkipped) {
    collect("C:\\Music", {{"a.mp3", "Tune A", "X", 0}, {"b.mp3", "Tune B", "X", 0}});
    // Collecting the same folder again takes records 3 and 4 for the same two files, so c.mp3
    // lands in record 5.
    collectAgain("C:\\Music");
    collect("C:\\More", {{"c.mp3", "Tune C", "X", 0}});
    ASSERT_EQ(Songs.usedCount(), 5);
    setRows({{"Title", "", "tune"}});
    list();
    const QString number = QString::number(SongCount);
    const QString key = number + number;
    // Row numbers follow the records, so 03 and 04, the repeats, are missing and c.mp3 is 05.
    EXPECT_EQ(rows(window.lvFindFile),
              QStringList({"01 " + key + "C:\\Music\\a.mp3", "02 " + key + "C:\\Music\\b.mp3",
                           "05 " + key + "C:\\More\\c.mp3"}));
    // Every copy matched, whether it was listed or not.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(Songs.record(n).Matched, -1) << n;
    }
}

TEST_F(FindWindowTest, TheFindTimesItsOwnListWhateverTabIsOnView) {
    const int frames = 1000;
    collect("C:\\Music", Six, frames);
    // The play list tab, not the find list, is on view during the find.
    ASSERT_EQ(window.SSTab1->currentIndex(), frmMain::TabPlayList);
    ASSERT_EQ(window.ListView2->rows().count(), 6);
    setRows({{"Artist", "", "ella"}});
    list();
    const double seconds = Mp3Builder().frames(frames).seconds();
    // Three artists contain "ella", so the total is three times one song's length.
    EXPECT_EQ(panel(4), TotalPlayTimeText(3, 3 * seconds));
    EXPECT_EQ(window.lvFindFile->rows().subItem(0, 2), PlayTimeText(seconds));
    // The play list keeps its six rows; the find fills only its own list.
    EXPECT_EQ(window.ListView2->rows().count(), 6);
}

TEST_F(FindWindowTest, WithNothingCollectedListAsksForAFolderFirst) {
    setRows({{"Title", "", "blue"}});
    list();
    // A single folder prompt appears and nothing is listed.
    ASSERT_EQ(prompts.dialogs().size(), 1);
    EXPECT_EQ(prompts.dialogs().at(0).kind, Dialog::Kind::PickFolder);
    EXPECT_TRUE(rows(window.lvFindFile).isEmpty());
    EXPECT_EQ(panel(4), "Total: 0 Files/Totol Time: 0 Mins: 0 Sec");

    for (const Song& song : Six) {
        machine.writeFile(
            music(song.name),
            Mp3Builder().frames(2).id3v1(song.title, song.artist, "", "", "", 1, 0).bytes());
    }
    // With the folder answered, the next Find collects C:\Music and lists the titles containing
    // "blue".
    prompts.answerFolder(QStringLiteral("C:\\Music"));
    list();
    EXPECT_EQ(prompts.dialogs().size(), 2);
    EXPECT_EQ(paths(window.lvFindFile), QStringList({music("a1.mp3"), music("a3.mp3")}));
}

TEST_F(FindWindowTest, PickingAFieldOffersTheOthersInTheRowBelow) {
    pick(0, "Title");
    // The row below offers every field except the one picked above, and its current text is
    // cleared.
    EXPECT_EQ(fields(1), QStringList({"FileName", "Artist", "Album", "Comment", "Genre"}));
    EXPECT_EQ(window.Frame4->Combo2.at(1)->currentText(), "");
    pick(1, "Artist");
    EXPECT_EQ(fields(2), QStringList({"FileName", "Album", "Comment", "Genre"}));
    pick(2, "Genre");
    // Picking the same field twice removes it only once: row 3 still offers FileName, Album and
    // Comment.
    pick(2, "Genre");
    EXPECT_EQ(fields(3), QStringList({"FileName", "Album", "Comment"}));
    // The last row has none below it; the rows further down keep their lists.
    pick(3, "Album");
    // Changing row 0 rebuilds only row 1; row 3 keeps its list from before.
    pick(0, "FileName");
    EXPECT_EQ(fields(1), QStringList({"Title", "Artist", "Album", "Comment", "Genre"}));
    EXPECT_EQ(fields(3), QStringList({"FileName", "Album", "Comment"}));
}

TEST_F(FindWindowTest, AFieldNameTypedAndEnteredIsNotAdded) {
    QComboBox* first = window.Frame4->Combo2.at(0);
    first->setFocus();
    QTest::keyClicks(first->lineEdit(), "Bogus");
    QTest::keyClick(first->lineEdit(), Qt::Key_Return);
    // A typed name entered with Return is not added to the list of fields.
    EXPECT_EQ(fields(0), QStringList({"FileName", "Title", "Artist", "Album", "Comment", "Genre"}));
    pick(0, "Title");
    EXPECT_EQ(fields(1), QStringList({"FileName", "Artist", "Album", "Comment", "Genre"}));
}
