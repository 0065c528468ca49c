/*
 * Tests copying with SHFileOperation: new files, replace questions, missing folders, copying a
 * file onto itself, cancelling part-way, staying inside the player's drive, names outside the ANSI
 * code page, errors and refused parameters. Scripted answers are taken in order by the questions
 * asked. The prompts record each question with its buttons and icon, and the progress script
 * records each file and can cancel at a given file.
 */
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/files/shfileopstruct.h"
#include "platform/files/winfiles.h"
#include "tests/platform/files/fileoperationtest.h"

using namespace platform;
using Button = Prompts::Button;

namespace {

// Each source goes to the destination at the same index, and missing folders are made without
// asking.
constexpr quint16 kTransfer = FOF_MULTIDESTFILES | FOF_NOCONFIRMMKDIR;

class CopyTest : public FileOperationTest {};

TEST_F(CopyTest, CopiesNewFilesWithTheirTimesAndAttributes) {
    put("C:\\Music\\a.mp3", song('a'));
    put("C:\\Music\\b.mp3", song('b', 1000));
    put("C:\\Music\\c.mp3", QByteArray());
    // The read-only attribute should reach the copy.
    files::setAttributes(machine.host("C:\\Music\\a.mp3"), files::ReadOnly);
    // Hidden is kept in an extended attribute, which not every file system holds.
    const bool hides = files::setAttributes(machine.host("C:\\Music\\b.mp3"), files::Hidden);

    const Outcome outcome =
        run(FO_COPY, {"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3"},
            {"E:\\Music\\a.mp3", "E:\\Music\\b.mp3", "E:\\Music\\c.mp3"}, kTransfer);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_FALSE(outcome.aborted);
    // No destination existed and kTransfer skips the folder question, so nothing is asked.
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_EQ(bytesAt("E:\\Music\\a.mp3"), song('a'));
    EXPECT_EQ(bytesAt("E:\\Music\\b.mp3"), song('b', 1000));
    EXPECT_EQ(bytesAt("E:\\Music\\c.mp3"), QByteArray());
    for (const char* copied : {"E:\\Music\\a.mp3", "E:\\Music\\b.mp3", "E:\\Music\\c.mp3"}) {
        // Copies keep the source's modification time.
        EXPECT_EQ(modifiedAt(copied), kOldTime) << copied;
    }
    const auto kept = [&](const char* path) {
        return files::attributes(machine.host(path)) & (files::ReadOnly | files::Hidden);
    };
    EXPECT_EQ(kept("E:\\Music\\a.mp3"), files::ReadOnly);
    EXPECT_EQ(kept("E:\\Music\\b.mp3"), hides ? files::Hidden : 0u);
    EXPECT_EQ(kept("E:\\Music\\c.mp3"), 0u);
    EXPECT_EQ(entries("E:\\Music"), QStringList({"a.mp3", "b.mp3", "c.mp3"}));
    // Progress lists every file with its source and destination, in the order given.
    ASSERT_EQ(prompts.progressScript().files.size(), 3);
    EXPECT_EQ(prompts.progressScript().files.at(1).from, "C:\\Music\\b.mp3");
    EXPECT_EQ(prompts.progressScript().files.at(1).to, "E:\\Music\\b.mp3");
}

// One set of replace answers: the flags, the scripted buttons, how many questions to expect, which
// of the three files end up replaced and whether the run reports itself aborted.
struct ReplaceCase {
    const char* name;
    quint16 flags;
    QList<Button> answers;
    qsizetype questions;
    std::array<bool, 3> replaced;
    bool aborted;
};

class ReplaceTest : public FileOperationTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceTest, ReplacesAsTheUserAnswers) {
    const ReplaceCase& c = GetParam();
    const QStringList names{"a.mp3", "b.mp3", "c.mp3"};
    QStringList from, to;
    for (const QString& name : names) {
        from.append("C:\\Music\\" + name);
        to.append("E:\\Music\\" + name);
        put(from.last(), song(name[0].toLatin1()));
        // Every destination already exists with its own contents, so each copy meets a replace
        // question unless the flags or an answer skip it.
        machine.writeFile(to.last(), "the player's own " + name.toLatin1());
    }
    for (const Button answer : c.answers) {
        prompts.answer(answer);
    }

    const Outcome outcome = run(FO_COPY, from, to, c.flags);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.aborted, c.aborted);
    ASSERT_EQ(prompts.asked().size(), c.questions);
    for (const auto& asked : prompts.asked()) {
        EXPECT_EQ(asked.buttons, Prompts::Buttons::YesYesToAllNoCancel);
    }
    if (c.questions > 0) {
        // The first question names the first destination that already exists.
        EXPECT_TRUE(prompts.asked().first().text.contains("E:\\Music\\a.mp3"));
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QByteArray expected = c.replaced.at(size_t(i))
                                        ? song(names.at(i)[0].toLatin1())
                                        : "the player's own " + names.at(i).toLatin1();
        EXPECT_EQ(bytesAt(to.at(i)), expected) << names.at(i).toStdString();
        // Only a replaced file carries kOldTime; a kept one still has the time it was written
        // with.
        EXPECT_EQ(modifiedAt(to.at(i)) == kOldTime, c.replaced.at(size_t(i)));
    }
    // Only the three names remain, whatever was answered.
    EXPECT_EQ(entries("E:\\Music"), names);
}

// Yes is asked three times. YesToAll after the first question covers the rest. No keeps a.mp3 but
// marks the run aborted. Cancel at the second question keeps b.mp3 and c.mp3. NoConfirmation
// replaces all without asking. The result stays 0 in every case.
INSTANTIATE_TEST_SUITE_P(Answers, ReplaceTest,
                         ::testing::Values(ReplaceCase{"Yes",
                                                       FOF_MULTIDESTFILES,
                                                       {Button::Yes, Button::Yes, Button::Yes},
                                                       3,
                                                       {true, true, true},
                                                       false},
                                           ReplaceCase{"YesToAll",
                                                       FOF_MULTIDESTFILES,
                                                       {Button::YesToAll},
                                                       1,
                                                       {true, true, true},
                                                       false},
                                           ReplaceCase{"No",
                                                       FOF_MULTIDESTFILES,
                                                       {Button::No, Button::Yes, Button::Yes},
                                                       3,
                                                       {false, true, true},
                                                       true},
                                           ReplaceCase{"Cancel",
                                                       FOF_MULTIDESTFILES,
                                                       {Button::Yes, Button::Cancel},
                                                       2,
                                                       {true, false, false},
                                                       true},
                                           ReplaceCase{"NoConfirmation",
                                                       FOF_MULTIDESTFILES | FOF_NOCONFIRMATION,
                                                       {},
                                                       0,
                                                       {true, true, true},
                                                       false}),
                         [](const auto& param) { return std::string(param.param.name); });

// One way of meeting the missing E:\Music\Pop: flags, answers, how many questions, whether the two
// songs are copied and whether the run reports itself aborted.
struct FolderCase {
    const char* name;
    quint16 flags;
    QList<Button> answers;
    qsizetype questions;
    bool copied;
    bool aborted;
};

class MissingFolderTest : public FileOperationTest,
                          public ::testing::WithParamInterface<FolderCase> {};

// Two songs for one missing folder, and one for a folder that is there.
TEST_P(MissingFolderTest, MakesTheFolderAsTheFlagsAndTheUserSay) {
    const FolderCase& c = GetParam();
    put("C:\\Pop\\a.mp3", song('a', 100));
    put("C:\\Pop\\b.mp3", song('b', 100));
    put("C:\\c.mp3", song('c', 100));
    for (const Button answer : c.answers) {
        prompts.answer(answer);
    }

    const Outcome outcome =
        run(FO_COPY, {"C:\\Pop\\a.mp3", "C:\\Pop\\b.mp3", "C:\\c.mp3"},
            {"E:\\Music\\Pop\\a.mp3", "E:\\Music\\Pop\\b.mp3", "E:\\c.mp3"}, c.flags);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.aborted, c.aborted);
    ASSERT_EQ(prompts.asked().size(), c.questions);
    if (c.questions > 0) {
        // One question about the folder covers both songs bound for it.
        EXPECT_TRUE(prompts.asked().first().text.contains("E:\\Music\\Pop"));
    }
    EXPECT_EQ(bytesAt("E:\\Music\\Pop\\a.mp3").has_value(), c.copied);
    EXPECT_EQ(bytesAt("E:\\Music\\Pop\\b.mp3").has_value(), c.copied);
    // A declined folder is not made, and neither is its parent E:\Music.
    EXPECT_EQ(QDir(player + "/Music").exists(), c.copied);
    // A folder declined holds back its own files only; Cancel stops the rest.
    EXPECT_EQ(bytesAt("E:\\c.mp3").has_value(), c.answers.value(0) != Button::Cancel);
}

// Yes, NoConfirmMkdir and NoConfirmation make the folder. No and Cancel do not, and both mark the
// run aborted.
INSTANTIATE_TEST_SUITE_P(
    Flags, MissingFolderTest,
    ::testing::Values(
        FolderCase{"Asked_Yes", FOF_MULTIDESTFILES, {Button::Yes}, 1, true, false},
        FolderCase{"Asked_No", FOF_MULTIDESTFILES, {Button::No}, 1, false, true},
        FolderCase{"Asked_Cancel", FOF_MULTIDESTFILES, {Button::Cancel}, 1, false, true},
        FolderCase{"NoConfirmMkdir", kTransfer, {}, 0, true, false},
        FolderCase{"NoConfirmation", FOF_MULTIDESTFILES | FOF_NOCONFIRMATION, {}, 0, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Copying or moving a file onto itself, by its own path, by another case, or through a second
// name of the same file.
TEST_F(CopyTest, SameFileIsAnErrorAndTheFileIsUntouched) {
    // second.mp3 is made a hard link to a.mp3, a second name of the same file.
    put("E:\\Music\\a.mp3", song('a', 5000));
    ASSERT_EQ(link(QFile::encodeName(machine.host("E:\\Music\\a.mp3")).constData(),
                   QFile::encodeName(player + "/Music/second.mp3").constData()),
              0);
    for (const quint32 func : {FO_COPY, FO_MOVE}) {
        for (const char* to : {"E:\\Music\\a.mp3", "e:\\MUSIC\\A.MP3", "E:\\Music\\second.mp3"}) {
            const qsizetype asked = prompts.asked().size();
            const Outcome outcome = run(func, {"E:\\Music\\a.mp3"}, {to}, FOF_MULTIDESTFILES);
            // Each attempt fails with DE_SAMEFILE and shows one critical message. The file keeps
            // its bytes and time after every try, including moves.
            EXPECT_EQ(outcome.result, DE_SAMEFILE) << to;
            ASSERT_EQ(prompts.asked().size(), asked + 1) << to;
            EXPECT_EQ(prompts.asked().last().icon, Prompts::Icon::Critical);
            EXPECT_EQ(bytesAt("E:\\Music\\a.mp3"), song('a', 5000));
            EXPECT_EQ(modifiedAt("E:\\Music\\a.mp3"), kOldTime);
        }
    }
    // No attempt left an extra file or removed one.
    EXPECT_EQ(entries("E:\\Music"), QStringList({"a.mp3", "second.mp3"}));
}

TEST_F(CopyTest, CancelAtTheSecondOfThreeLeavesNoHalfWrittenFile) {
    QStringList from, to;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        from.append(QStringLiteral("C:\\Music\\") + name);
        to.append(QStringLiteral("E:\\Music\\") + name);
        // Full-size songs, so copies go in several pieces.
        put(from.last(), song(name[0]));
    }
    machine.writeFile("E:\\Music\\b.mp3", "the player's own b");
    // Answers the replace question for b.mp3, so copying it begins before the cancel.
    prompts.answer(Button::Yes);
    // Cancels during the second file, after its copy has begun.
    prompts.progressScript().cancelAt = 2;

    const Outcome outcome = run(FO_COPY, from, to, kTransfer);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.aborted);
    // a.mp3 was finished before the cancel and is kept.
    EXPECT_EQ(bytesAt("E:\\Music\\a.mp3"), song('a'));
    // The player's own b.mp3 survives and no partly written one takes its place. c.mp3 is never
    // started.
    EXPECT_EQ(bytesAt("E:\\Music\\b.mp3"), QByteArray("the player's own b"));
    EXPECT_EQ(entries("E:\\Music"), QStringList({"a.mp3", "b.mp3"}));
    // Progress recorded only the two files that began.
    EXPECT_EQ(prompts.progressScript().files.size(), 2);
}

TEST_F(CopyTest, NoDestinationLeavesThePlayersDrive) {
    put("C:\\a.mp3", song('a', 100));
    // The folder holding the player's drive; its listing is taken to show nothing was written
    // beside the drive.
    const QString outside = QFileInfo(player).path();
    const QStringList before = QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QDir(pc).mkpath("elsewhere");
    // E:\Out is a symbolic link to a folder on the PC's drive, outside E:.
    ASSERT_EQ(symlink(QFile::encodeName(pc + "/elsewhere").constData(),
                      QFile::encodeName(player + "/Out").constData()),
              0);

    // ".." never climbs above the drive's root.
    EXPECT_EQ(run(FO_COPY, {"C:\\a.mp3"}, {"E:\\..\\..\\a.mp3"}, kTransfer).result, 0);
    // The ".." steps stop at E:\, so the file lands at its root.
    EXPECT_EQ(bytesAt("E:\\a.mp3"), song('a', 100));
    // A link that leads out of the drive is no place to write.
    EXPECT_NE(run(FO_COPY, {"C:\\a.mp3"}, {"E:\\Out\\a.mp3"}, kTransfer).result, 0);

    // Nothing appeared next to the drive and the linked folder stayed empty.
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_TRUE(QDir(pc + "/elsewhere").isEmpty());
}

TEST_F(CopyTest, NamesOutsideTheAnsiCodePageStillCopy) {
    // Sets the machine's ANSI code page to 1252, which lacks the Japanese characters in the names
    // below.
    machine.set("System", "AnsiCodePage", "1252");
    put(u"C:\\音楽\\曲 ü.mp3"_qs, song('j', 100));

    EXPECT_EQ(
        run(FO_COPY, {u"C:\\音楽\\曲 ü.mp3"_qs}, {u"E:\\音楽\\曲 ü.mp3"_qs}, kTransfer).result, 0);

    EXPECT_EQ(bytesAt(u"E:\\音楽\\曲 ü.mp3"_qs), song('j', 100));
}

TEST_F(CopyTest, ErrorsStopTheOperationWithAMessage) {
    put("C:\\a.mp3", song('a', 100));
    put("C:\\b.mp3", song('b', 100));
    // E:\Music\b.mp3 is a folder, so a file cannot be copied to it.
    QDir(player).mkpath("Music/b.mp3");
    // C:\Music is a folder given as a source.
    QDir(pc).mkpath("Music");

    struct Case {
        const char* from;
        const char* to;
        int result;
    };
    // A missing source and a folder source fail with DE_ACCESSDENIEDSRC. A folder in the file's
    // place fails with DE_FILEDESTISFLD. A drive that is not mapped and a "*" in the name fail
    // with DE_INVALIDFILES.
    for (const Case& c : {Case{"C:\\missing.mp3", "E:\\a.mp3", DE_ACCESSDENIEDSRC},
                          Case{"C:\\Music", "E:\\a.mp3", DE_ACCESSDENIEDSRC},
                          Case{"C:\\b.mp3", "E:\\Music\\b.mp3", DE_FILEDESTISFLD},
                          Case{"C:\\b.mp3", "Q:\\b.mp3", DE_INVALIDFILES},
                          Case{"C:\\b.mp3", "E:\\a*.mp3", DE_INVALIDFILES}}) {
        const qsizetype asked = prompts.asked().size();
        // The second pair would be fine; the error stops the operation before it.
        const Outcome outcome =
            run(FO_COPY, {c.from, "C:\\a.mp3"}, {c.to, "E:\\copied.mp3"}, kTransfer);
        // Each error shows one critical message and does not count as aborted.
        EXPECT_EQ(outcome.result, c.result) << c.from << " " << c.to;
        EXPECT_FALSE(outcome.aborted);
        ASSERT_EQ(prompts.asked().size(), asked + 1);
        EXPECT_EQ(prompts.asked().last().icon, Prompts::Icon::Critical);
        EXPECT_FALSE(bytesAt("E:\\copied.mp3").has_value());
    }
    // Only the Music folder made above is on E:, so no failed copy left anything.
    EXPECT_EQ(entries("E:\\"), QStringList({"Music"}));
}

TEST_F(CopyTest, WhatCannotBeDoneIsRefusedBeforeAnythingHappens) {
    put("C:\\a.mp3", song('a', 100));
    put("C:\\b.mp3", song('b', 100));
    struct Case {
        quint32 func;
        quint16 flags;
        QStringList to;
    };
    // Refused: one destination for two sources, three for two, a single folder destination without
    // FOF_MULTIDESTFILES, flag bit 0x0004 added, and function code 4.
    for (const Case& c : {Case{FO_COPY, kTransfer, {"E:\\a.mp3"}},
                          Case{FO_MOVE, kTransfer, {"E:\\a.mp3", "E:\\b.mp3", "E:\\c.mp3"}},
                          Case{FO_COPY, FOF_NOCONFIRMMKDIR, {"E:\\"}},
                          Case{FO_COPY, kTransfer | 0x0004, {"E:\\a.mp3", "E:\\b.mp3"}},
                          Case{4, kTransfer, {"E:\\a.mp3", "E:\\b.mp3"}}}) {
        const qsizetype asked = prompts.asked().size();
        EXPECT_EQ(run(c.func, {"C:\\a.mp3", "C:\\b.mp3"}, c.to, c.flags).result,
                  ERROR_INVALID_PARAMETER);
        // Each refusal shows exactly one message.
        EXPECT_EQ(prompts.asked().size(), asked + 1);
    }
    EXPECT_TRUE(entries("E:\\").isEmpty());
    EXPECT_TRUE(bytesAt("C:\\a.mp3").has_value());
    // No progress was shown, so the refusals came before any copying.
    EXPECT_TRUE(prompts.progressScript().titles.isEmpty());
}

}  // namespace
