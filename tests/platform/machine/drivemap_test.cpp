#include "platform/machine/drivemap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/machine/foldernames.h"

using platform::DriveMap;
using platform::windowsName;
using namespace Qt::StringLiterals;

namespace {

// A player's disk on E: holding a music folder, next to a folder outside every drive.
class DriveMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(drive() + u"/Music/Album"_s));
        ASSERT_TRUE(QDir().mkpath(outside()));
        touch(drive() + u"/Music/Song One.mp3"_s);
        touch(drive() + u"/Music/sUsbFiles.txt"_s);
        touch(drive() + u"/Music/Écoute.mp3"_s);
        touch(outside() + u"/secret.txt"_s);
        map.map(u'E', drive());
    }

    QString drive() const { return dir.filePath(u"player"_s); }
    QString outside() const { return dir.filePath(u"player-outside"_s); }
    void link(const QString& target, const QString& name) {
        ASSERT_TRUE(QFile::link(target, drive() + u'/' + name));
    }
    static void touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Runs the checks as a plain look-up makes them, then twice while a file operation learns
    // the folders' names: the answers are the same.
    static void eachWay(const std::function<void()>& check) {
        check();
        const platform::FolderNames learning;
        check();
        check();
    }

    QTemporaryDir dir;
    DriveMap map;
};

struct Resolution {
    QString winPath;
    std::optional<QString> hostBelowDrive;  // nothing: does not resolve
};

}  // namespace

TEST_F(DriveMapTest, WindowsPathsResolveToTheDrivesFiles) {
    const Resolution cases[] = {
        {u"E:\\Music\\Song One.mp3"_s, u"/Music/Song One.mp3"_s},
        {u"e:\\MUSIC\\song one.MP3"_s, u"/Music/Song One.mp3"_s},
        {u"E:\\music\\SUSBFILES.TXT"_s, u"/Music/sUsbFiles.txt"_s},
        {u"E:\\Music\\écoute.MP3"_s, u"/Music/Écoute.mp3"_s},
        {u"E:\\Music\\sUsbFiles.tx"_s, u"/Music/sUsbFiles.tx"_s},
        {u"E:/Music/Song One.mp3"_s, u"/Music/Song One.mp3"_s},
        {u"E:\\Music\\\\Album\\.\\..\\Song One.mp3"_s, u"/Music/Song One.mp3"_s},
        {u"E:\\..\\..\\music\\Song One.mp3"_s, u"/Music/Song One.mp3"_s},
        {u"E:\\..\\player-outside\\secret.txt"_s, u"/player-outside/secret.txt"_s},
        {u"E:\\"_s, u""_s},
        {u"E:\\music\\ALBUM\\"_s, u"/Music/Album"_s},
        // What does not exist yet is kept as written, below what does.
        {u"E:\\MUSIC\\New Album\\New.MP3"_s, u"/Music/New Album/New.MP3"_s},
        {u"E:\\Music\\Song One.mp3\\x"_s, u"/Music/Song One.mp3/x"_s},
        {u"Music\\Song One.mp3"_s, std::nullopt},
        {u"\\Music\\Song One.mp3"_s, std::nullopt},
        {u"E:Music\\Song One.mp3"_s, std::nullopt},
        {u"E:"_s, std::nullopt},
        {u"\\\\server\\share\\Song One.mp3"_s, std::nullopt},
        {u"F:\\Music\\Song One.mp3"_s, std::nullopt},
        {u"1:\\Music\\Song One.mp3"_s, std::nullopt},
        {u"E:\\Music\\Song*.mp3"_s, std::nullopt},
        {u"E:\\Music\\Song One.mp3:stream"_s, std::nullopt},
    };
    eachWay([&] {
        for (const Resolution& c : cases) {
            SCOPED_TRACE(c.winPath.toStdString());
            const std::optional<QString> host = map.toHost(c.winPath);
            ASSERT_EQ(host.has_value(), c.hostBelowDrive.has_value());
            if (host) {
                EXPECT_EQ(*host, drive() + *c.hostBelowDrive);
            }
        }
    });
}

TEST_F(DriveMapTest, TwoNamesDifferingInCaseOnlyAreAmbiguousWithoutAnExactMatch) {
    touch(drive() + u"/Music/Track.mp3"_s);
    touch(drive() + u"/Music/TRACK.mp3"_s);
    ASSERT_TRUE(QDir().mkpath(drive() + u"/Music/Best"_s));
    ASSERT_TRUE(QDir().mkpath(drive() + u"/Music/BEST"_s));

    eachWay([&] {
        EXPECT_EQ(map.toHost(u"E:\\Music\\Track.mp3"_s), drive() + u"/Music/Track.mp3"_s);
        EXPECT_EQ(map.toHost(u"E:\\Music\\TRACK.mp3"_s), drive() + u"/Music/TRACK.mp3"_s);
        EXPECT_EQ(map.toHost(u"E:\\Music\\track.mp3"_s), std::nullopt);
        EXPECT_EQ(map.toHost(u"E:\\Music\\best\\new.mp3"_s), std::nullopt);
    });
}

// What an operation learned of a folder's names goes with it: a name another program adds
// after it is matched without regard to case by the next look-up, in an operation or not.
TEST_F(DriveMapTest, FolderNamesLearnedLastOnlyAsLongAsTheOperation) {
    {
        const platform::FolderNames learning;
        EXPECT_EQ(map.toHost(u"E:\\music\\NEW.MP3"_s), drive() + u"/Music/NEW.MP3"_s);
    }
    touch(drive() + u"/Music/New.mp3"_s);
    eachWay([&] {
        EXPECT_EQ(map.toHost(u"E:\\music\\NEW.MP3"_s), drive() + u"/Music/New.mp3"_s);
    });
}

// An absolute link is refused even where it points inside: only a second look by path could
// tell, and a link swapped in meanwhile would fool it.
TEST_F(DriveMapTest, SymbolicLinksMayNotLeadOutOfTheDrive) {
    link(u"Music"_s, u"Inside"_s);
    link(drive() + u"/Music"_s, u"Absolute"_s);
    link(outside(), u"Escape"_s);
    link(outside() + u"/not there"_s, u"Dangling"_s);

    EXPECT_EQ(map.toHost(u"E:\\inside\\song one.mp3"_s), drive() + u"/Inside/Song One.mp3"_s);
    for (const QString& winPath :
         {u"E:\\Escape"_s, u"E:\\escape\\secret.txt"_s, u"E:\\Escape\\new.txt"_s, u"E:\\Dangling"_s,
          u"E:\\Absolute\\Song One.mp3"_s}) {
        EXPECT_EQ(map.toHost(winPath), std::nullopt) << winPath.toStdString();
    }
}

TEST_F(DriveMapTest, ADriveWhoseFolderIsGoneResolvesNothing) {
    map.map(u'g', dir.filePath(u"unplugged"_s));
    EXPECT_EQ(map.letters(), QList<QChar>({u'E', u'G'}));
    EXPECT_EQ(map.toHost(u"G:\\"_s), std::nullopt);
    EXPECT_EQ(map.toHost(u"G:\\new.mp3"_s), std::nullopt);
}

TEST_F(DriveMapTest, HostPathsInsideADriveTurnBackIntoWindowsPaths) {
    map.map(u'C', dir.path());  // holds E:'s folder; the closer drive wins
    const QString windowsPaths[] = {u"E:\\Music\\Song One.mp3"_s, u"E:\\Music\\Album"_s, u"E:\\"_s,
                                    u"C:\\player-outside\\secret.txt"_s};
    for (const QString& winPath : windowsPaths) {
        const std::optional<QString> host = map.toHost(winPath.toLower());
        ASSERT_TRUE(host) << winPath.toStdString();
        EXPECT_EQ(map.toWindows(*host), winPath);
    }
    EXPECT_EQ(map.toWindows(drive() + u"/Music/"_s), u"E:\\Music"_s);
    EXPECT_EQ(map.toWindows(drive() + u"/Music/a:b?.mp3"_s), u"E:\\Music\\a?b?.mp3"_s);
    EXPECT_EQ(map.toWindows(u"/"_s), std::nullopt);
}

TEST_F(DriveMapTest, ADriveOverTheHostRootResolves) {
    map.map(u'C', u"/"_s);
    EXPECT_EQ(map.toHost(u"C:\\"_s), u"/"_s);
    EXPECT_EQ(map.toHost(u"C:"_s + QString(drive()).replace(u'/', u'\\') + u"\\Music"_s),
              drive() + u"/Music"_s);
    EXPECT_EQ(map.toWindows(u"/"_s), u"C:\\"_s);
}

TEST_F(DriveMapTest, AFolderThatOnlySharesAPrefixIsOutsideTheDrive) {
    EXPECT_EQ(map.toWindows(outside() + u"/secret.txt"_s), std::nullopt);
    EXPECT_EQ(map.toWindows(dir.path()), std::nullopt);
}

TEST_F(DriveMapTest, HostNamesThatWindowsCannotHoldAreNotReached) {
    touch(drive() + u"/Music/What?.mp3"_s);
    touch(drive() + u"/Music/a<b>.mp3"_s);

    EXPECT_EQ(map.toHost(u"E:\\Music\\What?.mp3"_s), std::nullopt);
    EXPECT_EQ(map.toHost(u"E:\\Music\\what?.mp3"_s), std::nullopt);
    EXPECT_EQ(map.toHost(u"E:\\Music\\a<b>.mp3"_s), std::nullopt);
}

TEST(WindowsNameTest, CharactersAWindowsNameCannotHoldBecomeQuestionMarks) {
    const std::pair<QByteArray, QString> cases[] = {
        {"Song One.mp3", u"Song One.mp3"_s},
        {"\xe6\x97\xa5\xe6\x9c\xac.mp3", u"日本.mp3"_s},
        {"\xf0\x9f\x8e\xb5.mp3", u"\U0001F3B5.mp3"_s},
        {"a\\b:c*d?e\"f<g>h|i", u"a?b?c?d?e?f?g?h?i"_s},
        {"tab\there\x01", u"tab?here?"_s},
        {"caf\xe9.mp3", u"caf?.mp3"_s},   // Latin-1, not UTF-8
        {"\xe6\x97.mp3", u"??.mp3"_s},    // cut short
        {"\xc0\xaf", u"??"_s},            // overlong "/"
        {"\xed\xa0\x80", u"???"_s},       // a surrogate
        {"\xf4\x90\x80\x80", u"????"_s},  // beyond U+10FFFF
        {"\x80x", u"?x"_s},
    };
    for (const auto& [host, expected] : cases) {
        EXPECT_EQ(windowsName(host), expected) << host.toHex().toStdString();
    }
}

// A long command keeps the drive's folder open between its look-ups and lets go of it at its
// end, so no drive stays busy between commands; links are still checked while it is held.
TEST_F(DriveMapTest, KeptOpenOnlyWhileACommandHoldsTheDrives) {
    link(outside(), u"Escape"_s);
    const auto openFiles = [] {
        return QDir(u"/proc/self/fd"_s)
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
            .size();
    };
    const qsizetype before = openFiles();
    {
        const platform::KeepDrivesOpen keep;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(map.toHost(u"E:\\music\\song one.mp3"_s), drive() + u"/Music/Song One.mp3"_s);
            EXPECT_EQ(map.toHost(u"E:\\Escape\\secret.txt"_s), std::nullopt);
        }
        EXPECT_EQ(openFiles(), before + 1);
    }
    EXPECT_EQ(openFiles(), before);
}
