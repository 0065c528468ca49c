/*
 * Tests the Properties command of the right menu, which loads a page library, gathers the pages it
 * hands over and shows them as a property sheet recorded in sheets.shown. PageLog points
 * ZEL_PAGE_LOG at a temporary file so each case can count page destructions afterwards. Further
 * tests check the sheet's title and picture, when the device page's check box reaches the
 * registry, and where the library may be found, partly through a separate probe process run under
 * a chosen environment and working folder.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/process/sharedlibrary.h"
#include "tests/adapter/zeltray/window/traymachine.h"

using namespace Qt::StringLiterals;

namespace {

// The pages' log of their destruction, for one test.
class PageLog {
public:
    // Set before the machine is built in each case, so pages made during the case log into this
    // directory; the destructor unsets it so later cases start without it.
    PageLog() { qputenv("ZEL_PAGE_LOG", QFile::encodeName(path())); }
    ~PageLog() { qunsetenv("ZEL_PAGE_LOG"); }
    QString path() const { return dir_.filePath(u"pages.log"_s); }
    // One line per destroyed page; a missing log file means none were destroyed and gives an empty
    // list.
    QStringList destroyed() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                   : QStringList();
    }

private:
    // Goes with the PageLog, so each case starts with a fresh, empty log.
    QTemporaryDir dir_;
};

// Expected tab titles "variant 1" to "variant count"; Numbered("many", 20) gives "many 1" to "many
// 20", and a count of 0 gives an empty list.
QStringList Numbered(const QString& variant, int count) {
    QStringList titles;
    for (int n = 1; n <= count; ++n) {
        titles << u"%1 %2"_s.arg(variant).arg(n);
    }
    return titles;
}

}  // namespace

TEST(TrayPagesTest, PropertiesShowWhatThePageLibraryDelivers) {
    struct PagesCase {
        QString library;
        bool sheet;
        QStringList tabs;
        qsizetype destroyed;
    };
    // Rows: library, whether a sheet appears, its tabs, pages destroyed. No library, or noexport,
    // shows nothing and destroys nothing; falseaftertwo shows no sheet yet has its 2 pages
    // destroyed; many shows 20 tabs while 25 pages are destroyed, so pages beyond the shown tabs
    // go too; trueempty shows a sheet with no tabs.
    const QList<PagesCase> cases{
        {{}, false, {}, 0},
        {u"noexport"_s, false, {}, 0},
        {u"falseaftertwo"_s, false, {}, 2},
        {u"many"_s, true, Numbered(u"many"_s, 20), 25},
        {u"emptyhandle"_s, true, {u"emptyhandle 1"_s}, 1},
        {u"trueempty"_s, true, {}, 0},
    };
    for (const PagesCase& c : cases) {
        SCOPED_TRACE(c.library.toStdString());
        PageLog log;
        TrayMachine m;
        m.usePageLibrary(c.library);
        m.addDevice(u"A"_s, "ACME Stick", u"E"_s);
        m.start();
        // The queued choice is taken when the menu opens: heading "ACME Stick (E:)", then its
        // Properties item.
        m.menus.choices << u"ACME Stick (E:)/Properties"_s;
        m.click(WM_RBUTTONUP);
        ASSERT_EQ(m.sheets.shown.size(), c.sheet ? 1 : 0);
        if (c.sheet) {
            EXPECT_EQ(m.sheets.shown[0].tabs, c.tabs);
        }
        // Every page handed over is gone by the end of the command.
        EXPECT_EQ(log.destroyed().size(), c.destroyed);
    }
}

TEST(TrayPagesTest, TheSheetTakesTheNameAndPictureOfTheMomentOfTheCommand) {
    TrayMachine m;
    m.usePageLibrary(u"plain"_s);
    m.addDevice(u"A"_s, "ACME Stick", u"E"_s);
    m.addDevice(u"B"_s, "Spare Stick");
    m.start();
    // Renaming A's disk file and removing its volume after start, then settle, changes the heading
    // to "Renamed Stick" with no letter and the tray picture to 146; the sheet must take both as
    // they are at the command, not as at start.
    m.adapter.devices.write(
        u"A-disk.dev"_s,
        m.adapter.devices.read(u"A-disk.dev"_s).replace("ACME Stick", "Renamed Stick"));
    m.adapter.devices.remove(u"A-vol1.dev"_s);
    m.settle();
    ASSERT_EQ(m.icons.icon, 146);
    m.menus.choices << u"Renamed Stick/Properties"_s;
    m.click(WM_RBUTTONUP);
    ASSERT_EQ(m.sheets.shown.size(), 1);
    EXPECT_EQ(m.sheets.shown[0].title, u"Renamed Stick Properties"_s);
    EXPECT_EQ(m.sheets.shown[0].icon, 146);
    EXPECT_EQ(m.sheets.shown[0].tabs, QStringList{u"plain 1"_s});
}

TEST(TrayPagesTest, TheDevicePageHidesTheDeviceFromTheTrayOnceTheSheetIsConfirmed) {
    // One machine for all: the page library keeps the machine it was first loaded on.
    TrayMachine m;
    m.usePageLibrary(u"zelui32"_s);
    m.addDevice(u"A"_s, "ACME Stick", u"E"_s);
    m.addDevice(u"B"_s, "Other Stick", u"F"_s);
    m.start();
    ASSERT_TRUE(m.icons.present);
    using Button = QDialogButtonBox::StandardButton;
    const struct {
        const char* what;
        QString properties;
        QList<Button> presses;  // after the box is ticked
        QString number;
        qsizetype hiddenDevices;
    } cases[] = {
        {"cancelled", u"ACME Stick (E:)/Properties"_s, {Button::Cancel}, u"1"_s, 0},
        {"OK", u"ACME Stick (E:)/Properties"_s, {Button::Ok}, u"1"_s, 1},
        {"applied, then cancelled",
         u"Other Stick (F:)/Properties"_s,
         {Button::Apply, Button::Cancel},
         u"2"_s,
         2},
    };
    // Counts devices whose ZELSettings value is 1 in the registry text; the cases run in order on
    // this one machine, so the expected count goes 0, 1, 2.
    const auto hiddenNow = [&m] {
        return m.adapter.registryText().count("\"ZELSettings\"=dword:00000001");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList texts;
        const qsizetype before = hiddenNow();
        qsizetype whileTicked = -1;
        // Runs while the sheet is open: records every label text, ticks the one check box, samples
        // the registry before any button, then presses the case's buttons in order.
        m.sheets.whileOpen = [&](platform::QtPropertySheet& sheet) {
            for (const QLabel* label : sheet.findChildren<QLabel*>()) {
                texts << label->text();
            }
            sheet.findChild<QCheckBox*>()->click();
            whileTicked = hiddenNow();
            for (const Button button : c.presses) {
                sheet.findChild<QDialogButtonBox*>()->button(button)->click();
            }
        };
        const qsizetype sheets = m.sheets.shown.size();
        m.menus.choices << c.properties;
        m.click(WM_RBUTTONUP);
        ASSERT_EQ(m.sheets.shown.size(), sheets + 1);
        EXPECT_EQ(m.sheets.shown.last().tabs, QStringList{u"Device"_s});
        // The labels must show the device name, the heading up to " (", and its number.
        EXPECT_TRUE(texts.contains(c.properties.section(u" ("_s, 0, 0)));
        EXPECT_TRUE(texts.contains(c.number));
        EXPECT_EQ(whileTicked, before) << "written as the box was ticked";
        // Cancel writes nothing, OK writes the value, and Apply writes it even though Cancel
        // follows.
        EXPECT_EQ(hiddenNow(), c.hiddenDevices);
        m.settle();
        // The icon goes with the last device shown.
        EXPECT_EQ(m.icons.present, c.hiddenDevices < 2);
    }
}

TEST(TrayPagesTest, TheLibraryComesFromTheProgramFolderThenTheSystemSearchNeverTheCurrentFolder) {
    QTemporaryDir emptyProgramFolder;
    // TW_PAGE_LIBS holds one subfolder per test library.
    const QString libs = QStringLiteral(TW_PAGE_LIBS);
    struct SearchCase {
        const char* name;
        QString programFolder;
        QString libraryPath;
        QString currentFolder;
        QString loaded;
    };
    // Each row runs the probe with a program folder, an LD_LIBRARY_PATH and a working folder, and
    // expects the library name it prints, or "none".
    const QList<SearchCase> cases{
        {"program folder first", libs + u"/many"_s, libs + u"/plain"_s, {}, u"many"_s},
        {"then the library path", emptyProgramFolder.path(), libs + u"/plain"_s, {}, u"plain"_s},
        {"never the current folder", emptyProgramFolder.path(), {}, libs + u"/plain"_s, u"none"_s},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removed first so an inherited value can't make a library findable in a row that sets
        // none.
        environment.remove(u"LD_LIBRARY_PATH"_s);
        if (!c.libraryPath.isEmpty()) {
            environment.insert(u"LD_LIBRARY_PATH"_s, c.libraryPath);
        }
        probe.setProcessEnvironment(environment);
        if (!c.currentFolder.isEmpty()) {
            probe.setWorkingDirectory(c.currentFolder);
        }
        probe.start(QStringLiteral(TW_PAGEPROBE), {c.programFolder});
        // Ten seconds at most, so a hung probe fails this row instead of stalling the run.
        ASSERT_TRUE(probe.waitForFinished(10000));
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), c.loaded);
    }
}

TEST(TrayPagesTest, ALibraryInTheCurrentFolderIsNeverLoadedForProperties) {
    TrayMachine m;
    // No page library named, so only one in the current folder could answer the command.
    m.usePageLibrary({});
    m.addDevice(u"A"_s, "ACME Stick", u"E"_s);
    m.start();
    const QString previous = QDir::currentPath();
    // The current folder is process-wide; it is set back before the check so later tests run where
    // they started.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(TW_PAGE_LIBS "/plain")));
    m.menus.choices << u"ACME Stick (E:)/Properties"_s;
    m.click(WM_RBUTTONUP);
    QDir::setCurrent(previous);
    EXPECT_TRUE(m.sheets.shown.isEmpty());
}
