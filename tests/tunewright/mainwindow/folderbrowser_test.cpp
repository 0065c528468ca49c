/*
 * Drives the main window's folder tree (tvDir) and its file list (LstV) the way a user does, on a
 * fixture machine whose C: maps to a host folder. Helpers find nodes by their shown texts, spot an
 * unread node by its single placeholder child, and read back rows, pictures and keys. Each test
 * writes files through the fixture, calls start, then expands or clicks nodes and checks the
 * result. The checks cover which drives and sub-folders appear, the width of row numbers, the size
 * texts, picture swaps on a click, and a click that comes in while a listing runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "tests/support/machinefixture.h"
#include "tests/support/scriptedopener.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/library/browser/foldernodes.h"
#include "tunewright/library/controls/windowpictures.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

// A started main window over drive C:, driven as the user drives the folder browser.
class FolderBrowserTest : public ::testing::Test {
protected:
    // mapDrive returns the host folder behind C:, kept so tests can make entries directly on the
    // host that no drive path can name, such as names holding a colon.
    void SetUp() override { drive = machine.mapDrive('C'); }

    void start() { window.Form_Load(); }

    // The node at the texts' path from the top ("c:", "Music", ...).
    QTreeWidgetItem* node(const QStringList& texts) const {
        QTreeWidgetItem* found = nullptr;
        // Each text descends one level, starting from the top-level items; the first child whose
        // text matches exactly is taken.
        for (const QString& text : texts) {
            const int count = found ? found->childCount() : window.tvDir->topLevelItemCount();
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; i < count && !next; ++i) {
                QTreeWidgetItem* child = found ? found->child(i) : window.tvDir->topLevelItem(i);
                next = child->text(0) == text ? child : nullptr;
            }
            // A missing level records a failure and gives null, so the caller gets no node rather
            // than a wrong one.
            if (!next) {
                ADD_FAILURE() << "no node " << texts.join("/").toStdString();
                return nullptr;
            }
            found = next;
        }
        return found;
    }
    static QStringList childTexts(const QTreeWidgetItem* parent) {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i) {
            texts.append(parent->child(i)->text(0));
        }
        return texts;
    }
    // Whether the node offers to be expanded: a placeholder is its only child.
    static bool hasExpander(const QTreeWidgetItem* node) {
        // A placeholder has empty text and no key. A node whose one child is a real folder has a
        // key on that child, so it does not count as an expander.
        return node->childCount() == 1 && node->child(0)->text(0).isEmpty() &&
               FolderNodes::key(node->child(0)).isEmpty();
    }
    void expand(QTreeWidgetItem* item) { window.tvDir->expandItem(item); }
    void click(QTreeWidgetItem* item) {
        window.tvDir->setCurrentItem(item);
        emit window.tvDir->itemClicked(item, 0);
    }
    QList<QStringList> rows() const {
        const ListRowModel& list = window.LstV->rows();
        QList<QStringList> result;
        for (int row = 0; row < list.count(); ++row) {
            // Column 0 is the row number, sub-item 1 the file name and sub-item 2 the size text.
            result.append({list.text(row), list.subItem(row, 1), list.subItem(row, 2)});
        }
        return result;
    }
    QStringList names() const {
        QStringList result;
        for (const QStringList& row : rows()) {
            result.append(row.at(1));
        }
        return result;
    }
    void write(const QString& winPath, qsizetype bytes = 1) {
        machine.writeFile(winPath, QByteArray(bytes, 'x'));
    }
    // ASSERT_TRUE inside a void helper only leaves the helper, so the test goes on after a failed
    // mkpath.
    void makeFolder(const QString& winPath) { ASSERT_TRUE(QDir().mkpath(machine.host(winPath))); }

    MachineFixture machine;
    ScriptedPrompts prompts;
    ScriptedOpener opener;
    QString drive;
    frmMain window;
};

FolderNodes::Pictures picturesOf(const QTreeWidgetItem* node) {
    return FolderNodes::pictures(node);
}

// Whether the node shows the folder picture (1 closed, 2 open), as an unselected node.
bool shows(const QTreeWidgetItem* node, int folderPicture) {
    // QIcon has no equality operator, so both pictures are rendered at 16x16 and compared as
    // images.
    const QImage shown = node->icon(0).pixmap(16, 16).toImage();
    return shown == FolderPicture(folderPicture).pixmap(16, 16).toImage();
}

}  // namespace

TEST_F(FolderBrowserTest, DrivesComeFromTheDriveMapEachWithAnExpander) {
    // The volume value is a serial and a label; only the label shows, in brackets, on the C: node.
    machine.set("Volumes", "C", "1234-ABCD SYSTEM");
    machine.mapDrive('E');
    // F: maps to a host folder that does not exist, yet it is still listed and offers an expander.
    machine.mapDrive('F', drive + "/no such folder");
    start();

    ASSERT_EQ(window.tvDir->topLevelItemCount(), 3);
    const QStringList texts = {"c: [SYSTEM]", "e:", "f:"};
    const QStringList keys = {"c:\\", "e:\\", "f:\\"};
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem* top = window.tvDir->topLevelItem(i);
        EXPECT_EQ(top->text(0), texts.at(i));
        EXPECT_EQ(FolderNodes::key(top), keys.at(i));
        EXPECT_TRUE(hasExpander(top)) << texts.at(i).toStdString();
        EXPECT_EQ(picturesOf(top).picture, 1);
        EXPECT_EQ(picturesOf(top).selected, 2);
    }
}

TEST_F(FolderBrowserTest, ExpandingShowsTheSubFoldersThatHoldSomethingWithExpanders) {
    write("C:\\Albums\\Live\\song.mp3");
    makeFolder("C:\\Empty");
    write("C:\\Notes\\readme.txt");
    write("C:\\OnlyMp3\\a.MP3");
    write("C:\\.hidden\\b.mp3");
    // Made straight on the host, because a colon cannot stand in a drive path; the tree shows that
    // name with a question mark in place of the colon.
    ASSERT_TRUE(QDir().mkpath(drive + "/bad:name"));
    QFile::copy(machine.host("C:\\OnlyMp3\\a.MP3"), drive + "/bad:name/c.mp3");
    start();

    QTreeWidgetItem* root = node({"c:"});
    expand(root);
    // Children come sorted regardless of case, and the .hidden folder does not appear at all.
    ASSERT_EQ(childTexts(root), QStringList({"Albums", "bad?name", "Empty", "Notes", "OnlyMp3"}));
    const struct {
        const char* name;
        bool expander;
    } expected[] = {{"Albums", true},
                    {"bad?name", false},  // a name that cannot be read back is not offered
                    {"Empty", false},
                    {"Notes", false},  // no MP3 file and no sub-folder
                    {"OnlyMp3", true}};
    for (const auto& e : expected) {
        const QTreeWidgetItem* folder = node({"c:", e.name});
        EXPECT_EQ(hasExpander(folder), e.expander) << e.name;
        EXPECT_EQ(FolderNodes::key(folder), QStringLiteral("c:\\%1\\").arg(e.name)) << e.name;
        EXPECT_EQ(picturesOf(folder).picture, 1) << e.name;
        // The open picture is set to 2 only on nodes that offer an expander; others keep 0.
        EXPECT_EQ(picturesOf(folder).open, e.expander ? 2 : 0) << e.name;
    }

    // Files alone: the expander goes and nothing comes.
    QTreeWidgetItem* onlyMp3 = node({"c:", "OnlyMp3"});
    // Expanding a folder that holds only files removes the placeholder and adds no children.
    expand(onlyMp3);
    EXPECT_EQ(onlyMp3->childCount(), 0);
    QTreeWidgetItem* albums = node({"c:", "Albums"});
    EXPECT_TRUE(shows(albums, 1));
    expand(albums);
    // Once expanded, the node shows its open picture 2 instead of the closed picture 1.
    EXPECT_TRUE(shows(albums, 2));
    EXPECT_FALSE(shows(albums, 1));
    EXPECT_EQ(childTexts(albums), QStringList({"Live"}));
    EXPECT_EQ(FolderNodes::key(node({"c:", "Albums", "Live"})), "c:\\Albums\\Live\\");

    // A node is read once: folders made later do not appear, none comes twice.
    makeFolder("C:\\Later");
    // Collapsing and expanding again does not read the drive a second time, so Later stays absent
    // and no child repeats.
    window.tvDir->collapseItem(root);
    expand(root);
    EXPECT_EQ(childTexts(root), QStringList({"Albums", "bad?name", "Empty", "Notes", "OnlyMp3"}));
}

TEST_F(FolderBrowserTest, AFolderThatCannotBeReadKeepsItsExpanderForAnotherTry) {
    const QString missing = drive + "/card";
    // E: maps to a host folder that is made only later in the test.
    machine.mapDrive('E', missing);
    write("C:\\Gone\\a.mp3");
    start();
    QTreeWidgetItem* card = node({"e:"});
    QTreeWidgetItem* root = node({"c:"});
    expand(root);
    QTreeWidgetItem* gone = node({"c:", "Gone"});
    // Gone was listed with an expander and is then removed on the host, behind the tree's back.
    ASSERT_TRUE(QDir(machine.host("C:\\Gone")).removeRecursively());

    for (QTreeWidgetItem* unreadable : {card, gone}) {
        // A failed read leaves the placeholder in place and the node collapsed, so the next expand
        // tries again.
        expand(unreadable);
        EXPECT_TRUE(hasExpander(unreadable)) << unreadable->text(0).toStdString();
        EXPECT_FALSE(unreadable->isExpanded()) << unreadable->text(0).toStdString();
    }

    // Once the folders are there, each sub-folder comes once.
    ASSERT_TRUE(QDir().mkpath(missing + "/Music"));
    write("C:\\Gone\\Sub\\a.mp3");
    expand(card);
    // Both reads now succeed, and each gets exactly its one sub-folder.
    expand(gone);
    EXPECT_EQ(childTexts(card), QStringList({"Music"}));
    EXPECT_EQ(childTexts(gone), QStringList({"Sub"}));
}

TEST_F(FolderBrowserTest, RowsAreNumberedInOneWidthForTheFolderCount) {
    for (int i = 1; i <= 12; ++i) {
        // Names are padded to two digits so the twelve files sort in number order.
        write(QStringLiteral("C:\\Twelve\\%1.mp3").arg(i, 2, 10, QLatin1Char('0')));
        if (i <= 5) {
            write(QStringLiteral("C:\\Five\\%1.mp3").arg(i));
        }
    }
    start();
    expand(node({"c:"}));
    const struct {
        const char* folder;
        QStringList numbers;
    } cases[] = {
        {"Five", {"01", "02", "03", "04", "05"}},
        {"Twelve",
         {"001", "002", "003", "004", "005", "006", "007", "008", "009", "010", "011", "012"}},
    };
    for (const auto& c : cases) {
        click(node({"c:", c.folder}));
        QStringList numbers;
        for (const QStringList& row : rows()) {
            numbers.append(row.at(0));
        }
        EXPECT_EQ(numbers, c.numbers) << c.folder;
    }
}

TEST_F(FolderBrowserTest, RowsShowNameAndSizeAndLeaveOutUnreadableNames) {
    // With this user locale set, sizes show a decimal comma, as the expected rows below show.
    machine.set("System", "UserLocale", "1031");
    // 3630000 / 1048576 is about 3.46, shown as "3,46 MB"; 524288 bytes is exactly 0.5 MB, and
    // 1048576 bytes shows as "1 MB" with no decimals.
    write("C:\\big.mp3", 3630000);
    write("C:\\half.MP3", 524288);
    write("C:\\notes.txt");
    write("C:\\Music\\song.mp3", 1048576);
    // Copied on the host under a name holding a colon: it counts toward the number width but gets
    // no row.
    QFile::copy(machine.host("C:\\half.MP3"), drive + "/odd:name.mp3");
    start();

    click(node({"c:"}));
    // The unreadable name still counts for the width: three files, two rows.
    EXPECT_EQ(rows(),
              QList<QStringList>({{"01", "big.mp3", "3,46 MB"}, {"02", "half.MP3", "0,5 MB"}}));
    // At the drive root the folder keeps its trailing backslash; a sub-folder, below, has none.
    EXPECT_EQ(window.LstVFolder(), "c:\\");
    EXPECT_EQ(window.LstVPath(0), "c:\\big.mp3");

    expand(node({"c:"}));
    click(node({"c:", "Music"}));
    EXPECT_EQ(rows(), QList<QStringList>({{"01", "song.mp3", "1 MB"}}));
    EXPECT_EQ(window.LstVFolder(), "c:\\Music");
    EXPECT_EQ(window.LstVPath(0), "c:\\Music\\song.mp3");
}

TEST_F(FolderBrowserTest, ClickingASecondFolderGivesTheFirstItsClosedPicturesBack) {
    for (const char* folder : {"A", "B", "C"}) {
        write(QStringLiteral("C:\\%1\\Sub\\x.mp3").arg(folder));
    }
    start();
    expand(node({"c:"}));
    QTreeWidgetItem* a = node({"c:", "A"});
    QTreeWidgetItem* b = node({"c:", "B"});
    QTreeWidgetItem* c = node({"c:", "C"});
    click(a);
    // A clicked node shows its open picture both as picture and as open picture.
    EXPECT_EQ(picturesOf(a).picture, 2);
    EXPECT_EQ(picturesOf(a).open, 2);
    // Expanding drops a placeholder between the clicks; the right node still closes.
    expand(b);
    click(c);
    // Clicking C puts A back to 1 and 1, even though expanding B in between changed the children
    // of the tree.
    EXPECT_EQ(picturesOf(a).picture, 1);
    EXPECT_EQ(picturesOf(a).open, 1);
    EXPECT_EQ(picturesOf(b).picture, 1);
    // B was only expanded, so it keeps closed picture 1 while its open picture is 2.
    EXPECT_EQ(picturesOf(b).open, 2);
    EXPECT_EQ(picturesOf(c).picture, 2);
    EXPECT_EQ(picturesOf(c).open, 2);
}

TEST_F(FolderBrowserTest, ListingAFolderEndsTheCurrentSong) {
    write("C:\\A\\one.mp3");
    write("C:\\B\\two.mp3");
    start();
    expand(node({"c:"}));
    click(node({"c:", "A"}));
    // A row click makes a song current; the panels name it and its tags.
    const QStringList shown = {"c:\\A\\one.mp3", "V1 Tag", "V2 Tag", "1 Files"};
    // Panels 1 to 4 are filled by hand the way a row click would fill them.
    for (int panel = 1; panel <= 4; ++panel) {
        window.StatusBar1->setText(panel, shown.at(panel - 1));
    }
    click(node({"c:", "B"}));
    for (int panel = 1; panel <= 3; ++panel) {
        EXPECT_EQ(window.StatusBar1->text(panel), "") << panel;
    }
    // Panel 4, the file count, is left as it was when a new folder is listed.
    EXPECT_EQ(window.StatusBar1->text(4), "1 Files");
}

TEST_F(FolderBrowserTest, RowsKeepTheirFolderWhenAnotherNodeIsExpanded) {
    write("C:\\A\\one.mp3");
    write("C:\\A\\two.mp3");
    write("C:\\B\\Deeper\\three.mp3");
    machine.mapDrive('E');
    start();
    expand(node({"c:"}));
    click(node({"c:", "A"}));

    expand(node({"c:", "B"}));
    expand(node({"e:"}));
    // Expanding B and E: loads their children but leaves LstV on folder A and its rows.
    EXPECT_EQ(window.LstVFolder(), "c:\\A");
    EXPECT_EQ(window.LstVPath(1), "c:\\A\\two.mp3");
    EXPECT_EQ(names(), QStringList({"one.mp3", "two.mp3"}));
}

TEST_F(FolderBrowserTest, AClickDuringAListingWaitsForItThenListsTheNodeClicked) {
    for (const char* name : {"a1", "a2", "a3"}) {
        write(QStringLiteral("C:\\A\\%1.mp3").arg(name));
    }
    write("C:\\B\\b1.mp3");
    write("C:\\B\\b2.mp3");
    start();
    expand(node({"c:"}));
    bool clickedWhileListing = false;
    // Runs when the listing of A first lets window messages through.
    QMetaObject::invokeMethod(
        &window,
        [&] {
            // This is true only if A's listing had put in at least one row before it let messages
            // through.
            clickedWhileListing = window.LstV->rows().count() > 0;
            click(node({"c:", "B"}));
        },
        Qt::QueuedConnection);
    click(node({"c:", "A"}));

    EXPECT_TRUE(clickedWhileListing);
    // The end state holds B's two rows and B's folder, with none of A's rows left; one-byte files
    // show as "0 MB".
    EXPECT_EQ(rows(), QList<QStringList>({{"01", "b1.mp3", "0 MB"}, {"02", "b2.mp3", "0 MB"}}));
    EXPECT_EQ(window.LstVFolder(), "c:\\B");
}

TEST_F(FolderBrowserTest, DoubleClickOpensTheCurrentSongAndNothingBeforeOne) {
    write("C:\\A\\one.mp3");
    start();
    expand(node({"c:"}));
    click(node({"c:", "A"}));
    const QModelIndex first = window.LstV->rows().index(0, 1);

    // Panel 1 names no current song yet, so the double click opens nothing.
    emit window.LstV->table()->doubleClicked(first);
    EXPECT_TRUE(opener.opened().isEmpty());

    // Writing the row's path into panel 1 makes that song current.
    window.StatusBar1->setText(1, window.LstVPath(0));
    emit window.LstV->table()->doubleClicked(first);
    EXPECT_EQ(opener.opened(), QStringList({"c:\\A\\one.mp3"}));
    EXPECT_TRUE(prompts.asked().isEmpty());

    // With no program for it, the user is told which file did not open.
    opener.opens = false;
    emit window.LstV->table()->doubleClicked(first);
    // Exactly one prompt is shown, and it names the file that did not open.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked()[0].text.contains(u"c:\\A\\one.mp3"))
        << prompts.asked()[0].text.toStdString();
}
