#include <QDir>
#include <QFile>
#include <QMap>
#include <functional>

#include "platform/files/shfileopstruct.h"
#include "tests/platform/files/fileoperationtest.h"

using namespace platform;
using Button = Prompts::Button;

namespace {

const QString kReplaceA =
    "The file \"E:\\Music\\a.mp3\" is there already.\n\nReplace it with \"C:\\Music\\a.mp3\"?";
const QString kMakeNew = "The folder \"E:\\New\" is not there.\n\nMake it?";

struct ThirdFileCase {
    const char* name;
    int cancelAt;
    // What happens in the world while the third file is copied.
    std::function<void(MachineFixture&)> meanwhile;
    QStringList texts;
    int result;
    bool aborted;
    QStringList copied;  // of a, b, c and d
};

class ThirdFileTest : public FileOperationTest,
                      public ::testing::WithParamInterface<ThirdFileCase> {};

// Three songs over the player's own and a fourth into a folder to be made: the files before
// the one where the operation stops keep their new content and times, the others are left as
// they were, with no question after the stop and nothing half done.
TEST_P(ThirdFileTest, FilesBeforeTheStopAreInPlaceAndNoneAfter) {
    const ThirdFileCase& c = GetParam();
    const QStringList names{"a", "b", "c", "d"};
    QStringList from, to;
    for (const QString& name : names) {
        from.append("C:\\Music\\" + name + ".mp3");
        to.append((name == "d" ? "E:\\New\\" : "E:\\Music\\") + name + ".mp3");
        put(from.last(), song(name[0].toLatin1(), 1000));
    }
    for (const char* name : {"a", "b", "c"}) {
        machine.writeFile(QString("E:\\Music\\%1.mp3").arg(name),
                          QByteArray("the player's own ") + name);
    }
    prompts.answer(Button::YesToAll);
    prompts.answer(Button::Yes);
    prompts.progressScript().cancelAt = c.cancelAt;
    if (c.meanwhile) {
        prompts.progressScript().happenAt[3] = [&] { c.meanwhile(machine); };
    }

    const Outcome outcome = run(FO_COPY, from, to, FOF_MULTIDESTFILES);

    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.aborted, c.aborted);
    EXPECT_EQ(prompts.texts(), c.texts);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        if (c.copied.contains(name)) {
            EXPECT_EQ(bytesAt(to.at(i)), song(name[0].toLatin1(), 1000)) << name.toStdString();
            EXPECT_EQ(modifiedAt(to.at(i)), kOldTime) << name.toStdString();
        } else if (name != "d") {
            // Where its name was taken meanwhile, a folder stands.
            const std::optional<QByteArray> bytes = bytesAt(to.at(i));
            EXPECT_TRUE(!bytes || *bytes == "the player's own " + name.toLatin1())
                << name.toStdString();
        }
    }
    EXPECT_EQ(entries("E:\\Music"), QStringList({"a.mp3", "b.mp3", "c.mp3"}));
    EXPECT_EQ(entries("E:\\").contains("New"), c.copied.contains("d"));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, ThirdFileTest,
    ::testing::Values(
        ThirdFileCase{"None", 0, {}, {kReplaceA, kMakeNew}, 0, false, {"a", "b", "c", "d"}},
        ThirdFileCase{"CancelAtTheThird", 3, {}, {kReplaceA}, 0, true, {"a", "b"}},
        // The second file's name turns into a folder before the second file took it.
        ThirdFileCase{
            "SecondNameTakenMeanwhile",
            0,
            [](MachineFixture& machine) {
                const QString b = machine.host("E:\\Music\\b.mp3");
                QFile::remove(b);
                QDir().mkpath(b + "/x");
            },
            {kReplaceA, "Cannot copy \"C:\\Music\\b.mp3\" to \"E:\\Music\\b.mp3\": Is a directory"},
            ERRORONDEST,
            false,
            {"a"}}),
    [](const auto& param) { return std::string(param.param.name); });

struct LaterFileCase {
    const char* name;
    QStringList from;
    QStringList to;
    QMap<QString, char> songs;  // the song each destination holds at the end
    QStringList entries;        // of E:\Music
};

class LaterFileTest : public FileOperationTest,
                      public ::testing::WithParamInterface<LaterFileCase> {};

// Each operation starts by replacing E:\Music\x.mp3; what its later files read or write
// is what the files before them made, as if each had been copied before the next began.
TEST_P(LaterFileTest, LaterFilesFindWhatTheFilesBeforeThemMade) {
    const LaterFileCase& c = GetParam();
    for (const char* name : {"a", "b", "c"}) {
        put(QString("C:\\%1.mp3").arg(name), song(name[0], 1000));
    }
    for (const char* name : {"x", "y"}) {
        machine.writeFile(QString("E:\\Music\\%1.mp3").arg(name),
                          QByteArray("the player's own ") + name);
    }

    const Outcome outcome =
        run(FO_COPY, QStringList{"C:\\a.mp3"} + c.from, QStringList{"E:\\Music\\x.mp3"} + c.to,
            FOF_MULTIDESTFILES | FOF_NOCONFIRMATION);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(prompts.texts().isEmpty());
    for (auto held = c.songs.begin(); held != c.songs.end(); ++held) {
        EXPECT_EQ(bytesAt(held.key()), song(held.value(), 1000)) << held.key().toStdString();
    }
    EXPECT_EQ(entries("E:\\Music"), c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, LaterFileTest,
    ::testing::Values(LaterFileCase{"SourceReplacedJustBefore",
                                    {"E:\\Music\\x.mp3"},
                                    {"E:\\Music\\y.mp3"},
                                    {{"E:\\Music\\x.mp3", 'a'}, {"E:\\Music\\y.mp3", 'a'}},
                                    {"x.mp3", "y.mp3"}},
                      LaterFileCase{"SourceMadeJustBefore",
                                    {"C:\\b.mp3", "E:\\Music\\new.mp3"},
                                    {"E:\\Music\\new.mp3", "E:\\Music\\z.mp3"},
                                    {{"E:\\Music\\new.mp3", 'b'}, {"E:\\Music\\z.mp3", 'b'}},
                                    {"new.mp3", "x.mp3", "y.mp3", "z.mp3"}},
                      LaterFileCase{"NameMadeJustBeforeSpelledOtherwise",
                                    {"C:\\b.mp3", "C:\\c.mp3"},
                                    {"E:\\Music\\n.mp3", "E:\\MUSIC\\N.MP3"},
                                    {{"E:\\Music\\n.mp3", 'c'}},
                                    {"n.mp3", "x.mp3", "y.mp3"}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
