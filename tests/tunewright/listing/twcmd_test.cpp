/*
 * Runs command batches through TwcmdRun and checks which lines it accepts and what they write. A
 * line runs only if it is a quoted dir of *.mp3 at a drive root with /s /b, appended with >> to a
 * known list file name under C:\Program Files\Tune. Any other line fails the whole batch with exit
 * code 1, before any line runs. An accepted line appends the drive's MP3 paths to its list file. A
 * drive root that cannot be read gives exit code 2.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/files/winfiles.h"
#include "tests/support/qstringprinter.h"
#include "tests/tunewright/listing/twcmdrun.h"

using namespace Qt::StringLiterals;

namespace {

// The accepted form: every MP3 under drive C, appended to the PC list file.
const QByteArray PcLineC = R"(dir "C:\*.mp3" /s /b >> "C:\Program Files\Tune\sPCFiles.txt")";

struct RefusedCase {
    const char* what;
    QByteArray batch;
};

}  // namespace

TEST(TwcmdTest, RefusedLinesListNothingRunNothingAndFail) {
    const QList<RefusedCase> cases = {
        {"a second command after &", PcLineC + R"( & del "C:\Music\a.mp3")" + "\r\n"},
        {"a pipe", R"(dir "C:\*.mp3" /s /b | find "a" >> "C:\Program Files\Tune\sPCFiles.txt")"
                   "\r\n"},
        {"a replacing redirection", R"(dir "C:\*.mp3" /s /b > "C:\Program Files\Tune\sPCFiles.txt")"
                                    "\r\n"},
        {"a variable", R"(dir "%PATH%\*.mp3" /s /b >> "C:\Program Files\Tune\sPCFiles.txt")"
                       "\r\n"},
        {"a variable in the list file", R"(dir "C:\*.mp3" /s /b >> "%TEMP%\sPCFiles.txt")"
                                        "\r\n"},
        {"unquoted", R"(dir C:\*.mp3 /s /b >> C:\Program Files\Tune\sPCFiles.txt)"
                     "\r\n"},
        {"a list file in another folder", R"(dir "C:\*.mp3" /s /b >> "C:\Music\sPCFiles.txt")"
                                          "\r\n"},
        {"another list file", R"(dir "C:\*.mp3" /s /b >> "C:\Program Files\Tune\a.mp3")"
                              "\r\n"},
        {"a folder instead of a root", R"(dir "C:\Music\*.mp3" /s /b >> "C:\Program Files\Tune\sPCFiles.txt")"
                                       "\r\n"},
        {"two commands, the first a listing", PcLineC + "\r\n" + R"(del "C:\Music\a.mp3")" + "\r\n"},
        {"a line end inside the line", PcLineC + "\n" + R"(del "C:\Music\a.mp3")" + "\r\n"},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.what);
        // Each case gets a fresh run. The song file lets the test see that no del in the batch
        // took effect.
        TwcmdRun run;
        run.machine.writeFile(u"C:\\Music\\a.mp3"_s, "song");
        EXPECT_EQ(run.run(refused.batch), 1);
        EXPECT_FALSE(run.exists(TwcmdRun::PcList));
        EXPECT_FALSE(run.exists(u"C:\\Music\\sPCFiles.txt"_s));
        EXPECT_EQ(run.bytes(u"C:\\Music\\a.mp3"_s), "song");
    }
}

TEST(TwcmdTest, ListsEachFolderSortedThenItsSubFoldersLeavingOutWhatTheInterpreterDid) {
    TwcmdRun run;
    for (const QString& path : {u"C:\\b.mp3"_s, u"C:\\A.MP3"_s, u"C:\\c.mp3x"_s,
                                u"C:\\notes.txt"_s, u"C:\\Music\\z.mp3"_s,
                                u"C:\\Music\\Sub\\y.mp3"_s, u"C:\\Alpha\\x.mp3"_s,
                                u"C:\\Alpha\\Ünï 日本.mp3"_s, u"C:\\hidden.mp3"_s,
                                u"C:\\system.mp3"_s, u"D:\\d.mp3"_s, u"C:\\Secret\\s.mp3"_s,
                                u"C:\\Music\\Sub\\system.mp3"_s, u"C:\\.dot\\in.mp3"_s}) {
        run.machine.writeFile(path, "song");
    }
    for (const auto& [path, attribute] :
         {std::pair(u"C:\\hidden.mp3"_s, platform::files::Hidden),
          std::pair(u"C:\\system.mp3"_s, platform::files::System),
          std::pair(u"C:\\Secret"_s, platform::files::Hidden),
          std::pair(u"C:\\Music\\Sub\\system.mp3"_s, platform::files::System)}) {
        ASSERT_TRUE(platform::files::setAttributes(run.machine.host(path), attribute));
    }
    const QString c = run.machine.host(u"C:\\"_s);
    // These files and folders are made directly on the host, with names that start with a dot or
    // hold a colon. None of them appear in the listing.
    QFile(c + u"/b.mp3"_s).copy(c + u"/.dot.mp3"_s);
    QFile(c + u"/b.mp3"_s).copy(c + u"/bad:name.mp3"_s);
    ASSERT_TRUE(QDir(c).mkpath(u"bad:folder"_s));
    QFile(c + u"/b.mp3"_s).copy(c + u"/bad:folder/in.mp3"_s);
    // A symbolic link to Music. The listing does not follow it, so Music's songs appear once.
    ASSERT_EQ(symlink((c + u"/Music"_s).toUtf8().constData(), (c + u"/Linked"_s).toUtf8().constData()),
              0);
    // A list file that holds lines already keeps them, as ">>" does.
    run.machine.writeFile(TwcmdRun::PcList, "C:\\old.mp3\r\n");

    // Drive, pattern, switches and list file path are accepted in any case.
    EXPECT_EQ(run.run(PcLineC + "\r\n" +
                      R"(dir "d:\*.MP3" /S /B >> "c:\program files\tune\SPCFILES.TXT")" + "\r\n"),
              0);

    // Old lines stay first. Each folder's own files come before its subfolders, both sorted
    // without regard to case. c.mp3x, notes.txt, hidden or system files and the hidden folder are
    // left out. Lines end in CR LF and names are written as UTF-8.
    EXPECT_EQ(QString::fromUtf8(run.bytes(TwcmdRun::PcList)),
              u"C:\\old.mp3\r\nC:\\A.MP3\r\nC:\\b.mp3\r\nC:\\Alpha\\x.mp3\r\n"
              "C:\\Alpha\\Ünï 日本.mp3\r\nC:\\Music\\z.mp3\r\nC:\\Music\\Sub\\y.mp3\r\nD:\\d.mp3\r\n"_s);
}

TEST(TwcmdTest, DriveWithoutSongsStillMakesItsListAndAnUnreadableRootFails) {
    TwcmdRun run;
    run.machine.writeFile(u"C:\\Music\\notes.txt"_s, "text");
    // There is no MP3 under C, yet the list file is still made, empty, and the run succeeds.
    EXPECT_EQ(run.run(PcLineC + "\r\n"), 0);
    EXPECT_TRUE(run.exists(TwcmdRun::PcList));
    EXPECT_EQ(run.bytes(TwcmdRun::PcList), QByteArray());

    // An empty batch has nothing to refuse and succeeds.
    EXPECT_EQ(run.run(QByteArray()), 0);

    // Removing drive D's host folder makes its root unreadable, which gives exit code 2 and no
    // list file.
    QDir(run.machine.host(u"D:\\"_s)).removeRecursively();
    EXPECT_EQ(run.run(R"(dir "D:\*.mp3" /s /b >> "C:\Program Files\Tune\sUsbFiles.txt")" "\r\n"), 2);
    EXPECT_FALSE(run.exists(u"C:\\Program Files\\Tune\\sUsbFiles.txt"_s));
}
