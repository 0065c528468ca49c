/*
 * Checks the main window's synchronisation of the MP3, favourites and documents folders between C:
 * and a player at E:, where E: is either a plain folder or a FAT32 image. Every kind, direction
 * and mode is tested. Each case fills both sides with seven files of chosen ages and hidden flags.
 * copiesOf predicts which copies should move, the menu entry is run, and both sides are compared
 * by contents and by time rounded to even seconds. Each case runs twice without refilling, so the
 * second round starts from what the first one left.
 */
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <memory>

#include "platform/files/winattributes.h"
#include "platform/files/winfiles.h"
#include "tests/support/fatmount.h"
#include "tests/support/playerdisk.h"
#include "tests/support/privatehome.h"
#include "tests/support/qstringprinter.h"
#include "tests/tunewright/tageditor/window/editorwindowtest.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/syncoptions.h"
#include "tunewright/settings/settingrecord.h"

using namespace Qt::StringLiterals;

namespace {

namespace files = platform::files;

// One file as a side holds it; times in whole seconds, UTC.
struct Copy {
    // False when read could not open the file; bytes and time then stay empty and 0.
    bool exists = false;
    QByteArray bytes;
    qint64 time = 0;
    bool hidden = false;
};

struct FileCase {
    const char* name;
    // Ages count back from the fixture's newest time, so 0 is the newest copy and 60 is a minute
    // older.
    std::optional<int> pcAge;  // seconds before the newest time; nothing: not on the PC
    // A hidden copy is never a source in copiesOf, but it can still be overwritten as a
    // destination.
    bool pcHidden;
    std::optional<int> playerAge;
    bool playerHidden;
};

// On each side a newer file, an older one, one of the same time, one on one side only and a
// hidden newer one.
const FileCase Files[] = {
    {"newer-pc.mp3", 0, false, 60, false},     {"newer-player.mp3", 60, false, 0, false},
    {"same.mp3", 60, false, 60, false},        {"only-pc.mp3", 60, false, std::nullopt, false},
    {"only-player.mp3", std::nullopt, false, 60, false},
    {"hidden-pc.mp3", 0, true, 60, false},     {"hidden-player.mp3", 60, false, 0, true},
};

// One synchronisation menu entry, with its PC and player folders and the Setting fields that hold
// its direction and mode.
struct Kind {
    const char* entry;
    // Pointers to members, so the test can set the right field on the shared Setting with
    // Setting.*direction for whichever kind it is running.
    qint16 SettingRecord::*direction;
    qint16 SettingRecord::*mode;
    QString pc;
    QString player;
};

// The first entry must stay the MP3 one: the test compares against &Kinds[0] to decide when a
// folder picker is answered.
const Kind Kinds[] = {
    {"mnuSyncMp3Files", &SettingRecord::SyncMp3Select, &SettingRecord::ReplaceMp3,
     u"C:\\Music"_s, u"E:\\Music"_s},
    {"mnuSyncFavFiles", &SettingRecord::SyncMyFav, &SettingRecord::ReplaceFac, u"C:\\Fav"_s,
     u"E:\\Fav"_s},
    {"mnuSyncDocFiles", &SettingRecord::SyncMyDoc, &SettingRecord::ReplaceDoc, u"C:\\Docs"_s,
     u"E:\\Docs"_s},
};

// Rounds down to an even second, because FAT keeps modification times only to two seconds; 1001
// and 1000 both become 1000.
qint64 even(qint64 seconds) {
    return seconds - seconds % 2;
}

// Strictly later after rounding, so equal times such as same.mp3 (both at newest - 60) go neither
// way; a missing other copy always counts as older.
bool later(const Copy& a, const Copy& b) {
    return !b.exists || even(a.time) > even(b.time);
}

// Which way a file goes in a run: the sources leave hidden files out; one way copies as the
// mode says, By Date only over an older file; both ways only the copy written later goes.
std::pair<bool, bool> copiesOf(const Copy& pc, const Copy& player, int direction, int mode) {
    // Only a visible file that exists can be copied from.
    const bool pcSource = pc.exists && !pc.hidden;
    const bool playerSource = player.exists && !player.hidden;
    // Because later is strict, at most one of the pair is true: a file that exists on both sides
    // can't be later than itself both ways.
    if (direction == BothWays) {
        return {pcSource && later(pc, player), playerSource && later(player, pc)};
    }
    // Every mode other than ByDate is modelled as copying regardless of age.
    const bool anyAge = mode != ByDate;
    if (direction == PcToUsb) {
        return {pcSource && (anyAge || later(pc, player)), false};
    }
    // Any direction that is neither BothWays nor PcToUsb is treated as player to PC.
    return {false, playerSource && (anyAge || later(player, pc))};
}

// The main window with the player at E:, a folder or a FAT32 image mounted through FUSE.
class SyncMatrixTest : public EditorWindowTest, public ::testing::WithParamInterface<bool> {
protected:
    // The player drive must be in place before EditorWindowTest::SetUp, after which DeviceDrive
    // has to name E:.
    void SetUp() override {
        PlugPlayer(machine, u'E');
        // True for the Fat32Image instantiation; E: is then remapped onto the mounted image's
        // folder.
        if (GetParam()) {
            fat = std::make_unique<FatMount>();
            ASSERT_EQ(fat->error(), QString());
            machine.mapDrive(u'E', fat->folder());
        }
        EditorWindowTest::SetUp();
        ASSERT_EQ(DeviceDrive, "E:\\");
        // Points the Favorites and Personal folders at the same PC folders that Kinds names for
        // those entries.
        machine.set(u"Folders"_s, u"Favorites"_s, u"C:\\Fav"_s);
        machine.set(u"Folders"_s, u"Personal"_s, u"C:\\Docs"_s);
        // Switches all three kinds on and enables their menu entries, so that run can trigger each
        // one.
        Setting.CheckMp3Files = Setting.CheckMyFav = Setting.CheckMyDoc = 1;
        for (const Kind& kind : Kinds) {
            window.menuEntry(QLatin1String(kind.entry))->setEnabled(true);
        }
        // An even time an hour back; for example 10001 becomes 10000 and then 6400. Ages of 0 and
        // 60 keep every file time even, so FAT rounding can't shift them.
        newest = QDateTime::currentSecsSinceEpoch() / 2 * 2 - 3600;
    }
    void TearDown() override {
        DeviceDrive.clear();
        EditorWindowTest::TearDown();
    }

    // Writes the file first and then sets its time, because writing would otherwise set the
    // modification time itself.
    void put(const QString& winPath, const QByteArray& bytes, qint64 time, bool hidden) {
        machine.writeFile(winPath, bytes);
        QFile file(machine.host(winPath));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(time, Qt::UTC),
                                     QFileDevice::FileModificationTime));
        file.close();
        // The FUSE volume keeps no attributes, so a hidden file there is only asked for.
        if (hidden) {
            files::setAttributesAt(winPath, files::Hidden, files::Hidden);
        }
    }
    // A file that can't be opened gives a default Copy with exists false. The time is taken in
    // whole seconds from the host file.
    Copy read(const QString& winPath) const {
        QFile file(machine.host(winPath));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return {true, file.readAll(), QFileInfo(file).lastModified().toSecsSinceEpoch(),
                (files::attributesAt(winPath) & files::Hidden) != 0};
    }
    // Both sides of each file as they are now.
    QList<std::pair<Copy, Copy>> sides(const Kind& kind) const {
        // Kept in Files order, so index i matches Files[i] when the results are compared.
        QList<std::pair<Copy, Copy>> now;
        for (const FileCase& file : Files) {
            now.append({read(kind.pc + u'\\' + file.name), read(kind.player + u'\\' + file.name)});
        }
        return now;
    }
    // Empties all six folders, not just this kind's, so files from an earlier kind can't be left
    // behind. Contents start with "pc " or "player ", which shows which side a copy came from.
    void fill(const Kind& kind) {
        for (const QString& folder : {u"C:\\Music"_s, u"C:\\Fav"_s, u"C:\\Docs"_s, u"E:\\Music"_s,
                                     u"E:\\Fav"_s, u"E:\\Docs"_s}) {
            QDir(machine.host(folder)).removeRecursively();
        }
        for (const FileCase& file : Files) {
            if (file.pcAge) {
                put(kind.pc + u'\\' + file.name, "pc " + QByteArray(file.name),
                    newest - *file.pcAge, file.pcHidden);
            }
            if (file.playerAge) {
                put(kind.player + u'\\' + file.name, "player " + QByteArray(file.name),
                    newest - *file.playerAge, file.playerHidden);
            }
        }
    }
    // Runs the synchronisation, answering its question and any picker as a user would: the
    // player's root for the MP3 files going there.
    void sync(const Kind& kind, bool picksPlayer) {
        // Answers the sync's question with Yes, and the picker with the player's root when one is
        // expected.
        prompts.answer(platform::Prompts::Button::Yes);
        if (picksPlayer) {
            prompts.answerFolder(u"E:\\"_s);
        }
        run(kind.entry);
    }

    // Null when the player is a plain folder.
    std::unique_ptr<FatMount> fat;
    PrivateHome home;
    qint64 newest = 0;
};

// Three kinds × three directions × three modes make 27 cases. Each is filled afresh and run twice.
TEST_P(SyncMatrixTest, EveryKindDirectionAndModeKeepsTheNewerCopyAndRepeatsNothing) {
    for (const Kind& kind : Kinds) {
        for (const int direction : {PcToUsb, UsbToPc, BothWays}) {
            for (const int mode : {AllFile, ByDate, ByManual}) {
                SCOPED_TRACE(QStringLiteral("%1 direction %2 mode %3")
                                 .arg(QLatin1String(kind.entry))
                                 .arg(direction)
                                 .arg(mode)
                                 .toStdString());
                Setting.*kind.direction = qint16(direction);
                Setting.*kind.mode = qint16(mode);
                // Refilled only per case: round 2 reads the state round 1 left.
                fill(kind);
                for (const int round : {1, 2}) {
                    SCOPED_TRACE(round);
                    const QList<std::pair<Copy, Copy>> before = sides(kind);
                    // The model's result. A destination takes the source's bytes and time but
                    // keeps its own hidden flag; newer-pc.mp3 PcToUsb ByDate, for example, leaves
                    // "pc newer-pc.mp3" at newest on the player.
                    QList<std::pair<Copy, Copy>> expected = before;
                    bool toPlayer = false;
                    bool anyCopy = false;
                    for (auto& [pc, player] : expected) {
                        const auto [pcGoes, playerGoes] = copiesOf(pc, player, direction, mode);
                        // Records whether anything goes to the player, which decides whether a
                        // picker is expected.
                        toPlayer = toPlayer || pcGoes;
                        anyCopy = anyCopy || pcGoes || playerGoes;
                        if (pcGoes) {
                            player = {true, pc.bytes, pc.time, player.hidden};
                        } else if (playerGoes) {
                            pc = {true, player.bytes, player.time, pc.hidden};
                        }
                    }
                    // After round 1, copied files carry equal times, so a second BothWays or
                    // ByDate run must find nothing left to move. The one-way AllFile and ByManual
                    // modes copy again.
                    if (round == 2 && (direction == BothWays || mode == ByDate)) {
                        EXPECT_FALSE(anyCopy);
                    }
                    // The folder picker is expected only for MP3 files, from PC to player, and
                    // only when something is actually going there.
                    sync(kind, &kind == &Kinds[0] && direction == PcToUsb && toPlayer);
                    const QList<std::pair<Copy, Copy>> after = sides(kind);
                    for (qsizetype i = 0; i < after.size(); ++i) {
                        SCOPED_TRACE(Files[i].name);
                        // Both sides are checked for existence, bytes and even time. The hidden
                        // flag is not compared.
                        for (const auto& [is, wanted] :
                             {std::pair(after[i].first, expected[i].first),
                              std::pair(after[i].second, expected[i].second)}) {
                            EXPECT_EQ(is.exists, wanted.exists);
                            EXPECT_EQ(is.bytes, wanted.bytes);
                            EXPECT_EQ(even(is.time), even(wanted.time));
                        }
                    }
                }
            }
        }
    }
}

// GetParam false is named Folder and true is named Fat32Image.
INSTANTIATE_TEST_SUITE_P(Players, SyncMatrixTest, ::testing::Values(false, true),
                         [](const auto& param) {
                             return std::string(param.param ? "Fat32Image" : "Folder");
                         });

}  // namespace
