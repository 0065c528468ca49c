/*
 * Tests the font page of the options dialog: the Install and Delete buttons that copy font files
 * to the player drive E: or remove them, the four status pictures and language boxes, and the
 * automatic check when the dialog opens. Each test begins a run with startWith, puts files on the
 * player with put, opens the dialog through openOptions and drives it inside the callback, then
 * checks the player's folder with expectOnPlayer. SetUp makes the shipped fonts folder the
 * executable folder and TearDown clears it, so files written by the dialog can be compared with
 * the shipped bytes.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/files/winattributes.h"
#include "platform/files/winfiles.h"
#include "platform/process/executablefolder.h"
#include "tests/support/qstringprinter.h"
#include "tests/tunewright/settings/window/optionstest.h"

namespace {

namespace files = platform::files;

// Every file on the player must carry exactly these two attributes; expectOnPlayer masks off the
// archive bit before comparing.
constexpr unsigned Installed = files::ReadOnly | files::Hidden;
// Indexes into Command1 for the button a step clicks.
constexpr int Install = 0;
constexpr int Delete = 1;
using Shown = std::array<int, 4>;  // the image each status picture shows, 0 none
using Ticked = std::array<bool, 4>;

// When bytes is empty, name is also used to read the shipped copy from the shipped fonts folder.
struct PlayerFile {
    const char* name;
    QByteArray bytes;  // empty: the copy the program ships
};

// E: is the player, known since start-up; the program ships its font files beside itself.
class FontsTest : public OptionsTest {
protected:
    // mapDrive returns the host folder behind E:, which is kept in player so tests can read and
    // delete files directly.
    void SetUp() override {
        OptionsTest::SetUp();
        player = machine.mapDrive('E');
        platform::setExecutableFolder(QStringLiteral(TW_SHIPPED_FONTS));
    }
    void TearDown() override {
        platform::setExecutableFolder({});
        OptionsTest::TearDown();
    }
    // A run started with "Auto Check/Install Fonts" stored as given, the player found or not.
    void startWith(qint16 checkFont, bool playerFound = true) {
        start();
        // start() replaces Setting with a new record, so the option has to be written after it and
        // before the dialog opens.
        Setting.CheckFont = checkFont;
        Drives.clear();
        haveDrives("CE", playerFound ? QChar('E') : QChar());
        DeviceDrive = playerFound ? QStringLiteral("E:\\") : DeviceNotFound;
    }
    void put(const PlayerFile& file) {
        machine.writeFile(QStringLiteral("E:\\") + file.name, file.bytes);
        // Gives the file the same read-only and hidden attributes an installed font has, so tests
        // cover overwriting protected files.
        ASSERT_TRUE(files::setAttributesAt(QStringLiteral("E:\\") + file.name, Installed, Installed));
    }
    static QByteArray shipped(const char* name) {
        QFile file(QStringLiteral(TW_SHIPPED_FONTS "/") + name);
        // A missing or unreadable shipped file gives an empty array, so the byte comparison then
        // fails rather than crashing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The player's files with their bytes and their attributes, which must be the installed ones.
    void expectOnPlayer(const QList<PlayerFile>& expected) const {
        QStringList names;
        for (const PlayerFile& file : expected) {
            names.append(QLatin1String(file.name));
            const QString path = player + u'/' + file.name;
            QFile onDisk(path);
            ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly)) << file.name;
            EXPECT_EQ(onDisk.readAll(), file.bytes.isEmpty() ? shipped(file.name) : file.bytes)
                << file.name;
            EXPECT_EQ(files::attributes(path) & ~files::Archive, Installed) << file.name;
        }
        names.sort();
        // QDir::Hidden is needed because installed files are hidden and would otherwise not be
        // listed.
        QStringList there = QDir(player).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
        there.sort();
        EXPECT_EQ(there, names);
    }
    // The image number of each status picture: 0 empty, -1 none of the image list's.
    static Shown shown(const dlgOption& d) {
        Shown images{};
        for (std::size_t i = 0; i < images.size(); ++i) {
            const QImage picture = d.Picture1.at(i)->pixmap().toImage();
            images.at(i) = picture.isNull() ? 0 : -1;
            for (std::size_t j = 0; j < d.ImageList1.size() && !picture.isNull(); ++j) {
                if (picture == d.ImageList1.at(j).toImage()) {
                    images.at(i) = int(j) + 1;
                }
            }
        }
        return images;
    }
    static Ticked ticked(const dlgOption& d) {
        return {d.SimChk->isChecked(), d.TrdChk->isChecked(), d.JpnChk->isChecked(),
                d.KorChk->isChecked()};
    }
    // Only ticks boxes and never clears one; indexes 0 to 3 are the Sim, Trd, Jpn and Kor boxes,
    // and an index outside 0 to 3 throws from at().
    static void tick(dlgOption& d, const QList<int>& languages) {
        const std::array<QCheckBox*, 4> boxes = {d.SimChk, d.TrdChk, d.JpnChk, d.KorChk};
        for (const int language : languages) {
            boxes.at(language)->setChecked(true);
        }
    }

    QString player;
};

// The languages ticked, then the Command1 index clicked (Install or Delete).
struct Step {
    QList<int> ticked;
    int button;
};

// One scenario: when shippedThere is false, the executable folder points at an empty temporary
// folder; after is the whole expected player content and pictures the expected shown() result.
struct ButtonCase {
    const char* what;
    QList<PlayerFile> before;  // on the player, read-only and hidden, before the dialog opens
    QList<PlayerFile> own;     // in the program's folder
    bool shippedThere;
    QList<Step> steps;
    QList<PlayerFile> after;
    Shown pictures;
};

}  // namespace

TEST_F(FontsTest, InstallAndDeleteActOnTheTickedLanguagesAndClearTheirBoxes) {
    const ButtonCase cases[] = {
        {"two languages installed", {}, {}, true, {{{0, 2}, Install}},
         {{"Krv_JPN.fnt", {}}, {"Krv_SMP.fnt", {}}}, {1, 0, 3, 0}},
        {"the Korean file under its install name", {}, {}, true, {{{3}, Install}},
         {{"KRV_KO.fnt", {}}}, {0, 0, 0, 4}},
        {"a read-only hidden file replaced", {{"Krv_SMP.fnt", "old"}}, {}, true,
         {{{0}, Install}}, {{"Krv_SMP.fnt", {}}}, {1, 0, 0, 0}},
        {"the program folder's file first, named in any case", {}, {{"krv_smp.fnt", "own"}}, true,
         {{{0}, Install}}, {{"Krv_SMP.fnt", "own"}}, {1, 0, 0, 0}},
        {"the Korean file deleted under its other name", {}, {}, true,
         {{{3}, Install}, {{3}, Delete}}, {}, {0, 0, 0, 0}},
        {"a missing source keeps the old file and its picture", {{"Krv_CHI.fnt", "old"}}, {},
         false, {{{1}, Install}}, {{"Krv_CHI.fnt", "old"}}, {0, 2, 0, 0}},
        {"deleting a file that is not there", {}, {}, true, {{{0}, Delete}}, {}, {0, 0, 0, 0}},
    };
    // Each case wipes the player and the program's C: settings folder, so files from earlier cases
    // cannot leak into later ones.
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& folder : {player, machine.host("C:\\") + "/.config/tunewright"}) {
            QDir(folder).removeRecursively();
        }
        QDir().mkpath(player);
        // The empty folder lives for one iteration and is deleted when it goes out of scope.
        QTemporaryDir nothingShipped;
        platform::setExecutableFolder(c.shippedThere ? QStringLiteral(TW_SHIPPED_FONTS)
                                                     : nothingShipped.path());
        // With the option at 0, opening the dialog installs nothing, so only the steps change the
        // player.
        startWith(0);
        for (const PlayerFile& file : c.before) {
            put(file);
        }
        for (const PlayerFile& file : c.own) {
            machine.writeFile(QStringLiteral("C:\\.config\\tunewright\\") + file.name, file.bytes);
        }
        openOptions([&](dlgOption& d) {
            for (const Step& step : c.steps) {
                tick(d, step.ticked);
                d.Command1.at(step.button)->click();
            }
            EXPECT_EQ(shown(d), c.pictures);
            // After every sequence of steps the boxes are expected to be cleared.
            EXPECT_EQ(ticked(d), (Ticked{}));
            d.close();
        });
        expectOnPlayer(c.after);
    }
}

// Without the automatic check, opening ticks only the box of the file already there and shows its
// picture, and the player's bytes stay untouched.
TEST_F(FontsTest, OpeningShowsTheFilesThePlayerHolds) {
    startWith(0);
    put({"Krv_CHI.fnt", "player's"});
    openOptions([](dlgOption& d) {
        EXPECT_FALSE(d.CheckFont->isChecked());
        EXPECT_EQ(ticked(d), (Ticked{false, true, false, false}));
        EXPECT_EQ(shown(d), (Shown{0, 2, 0, 0}));
        d.close();
    });
    expectOnPlayer({{"Krv_CHI.fnt", "player's"}});
}

// With the option on, opening installs all four languages; the Korean file already present as
// Krv_KO.fnt receives the shipped KRV_KO.fnt bytes.
TEST_F(FontsTest, OpeningWithAutoCheckInstallsEveryLanguageThenShowsThem) {
    startWith(1);
    put({"Krv_KO.fnt", "old"});
    openOptions([](dlgOption& d) {
        EXPECT_EQ(ticked(d), (Ticked{true, true, true, true}));
        EXPECT_EQ(shown(d), (Shown{1, 2, 3, 4}));
        d.close();
    });
    // The Korean file replaced keeps the name it had.
    expectOnPlayer({{"Krv_CHI.fnt", {}}, {"Krv_JPN.fnt", {}}, {"Krv_KO.fnt", shipped("KRV_KO.fnt")},
                    {"Krv_SMP.fnt", {}}});
}

// The check adds only the languages that are missing: Krv_CHI.fnt keeps the player's bytes, and
// the Korean file is added as KRV_KO.fnt.
TEST_F(FontsTest, TheCheckWithAutoCheckTickedInstallsTheMissingLanguagesAlone) {
    startWith(0);
    put({"Krv_CHI.fnt", "player's"});
    openOptions([](dlgOption& d) {
        d.CheckFont->setChecked(true);
        d.Fontchk();
        EXPECT_EQ(ticked(d), (Ticked{false, true, false, false}));
        EXPECT_EQ(shown(d), (Shown{1, 2, 3, 4}));
        d.close();
    });
    expectOnPlayer({{"KRV_KO.fnt", {}}, {"Krv_CHI.fnt", "player's"}, {"Krv_JPN.fnt", {}},
                    {"Krv_SMP.fnt", {}}});
}

// With no player found, no box is ticked at opening, the clicks leave the user's ticks in place
// and show no picture, and the file on E: stays as it was.
TEST_F(FontsTest, WithoutAPlayerTheFontCommandsDoNothing) {
    startWith(1, false);
    put({"Krv_SMP.fnt", "old"});
    openOptions([](dlgOption& d) {
        EXPECT_EQ(ticked(d), (Ticked{}));
        d.JpnChk->setChecked(true);
        d.Command1[Install]->click();
        d.SimChk->setChecked(true);
        d.Command1[Delete]->click();
        EXPECT_EQ(ticked(d), (Ticked{true, false, true, false}));
        EXPECT_EQ(shown(d), (Shown{}));
        d.close();
    });
    expectOnPlayer({{"Krv_SMP.fnt", "old"}});
}

// The file is removed behind the dialog's back; Delete with nothing ticked then leaves picture 3
// in place.
TEST_F(FontsTest, AFileDeletedElsewhereKeepsItsPicture) {
    startWith(0);
    put({"Krv_JPN.fnt", "old"});
    openOptions([this](dlgOption& d) {
        EXPECT_EQ(shown(d), (Shown{0, 0, 3, 0}));
        QFile::remove(player + "/Krv_JPN.fnt");
        d.Command1[Delete]->click();
        EXPECT_EQ(ticked(d), (Ticked{}));
        EXPECT_EQ(shown(d), (Shown{0, 0, 3, 0}));
        d.close();
    });
}
