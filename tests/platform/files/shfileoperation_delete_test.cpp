/*
 * Exercises FO_DELETE through the fixture's run() on three 100-byte songs in C:\Music, checking
 * where each file ends up and which questions were asked. Answers are queued on prompts before the
 * run and taken in order. The progress script can cancel at a given step. Cases cover sending to
 * the trash, answering No, deleting outright without undo, falling back when the trash refuses a
 * file, cancelling midway and naming a missing file.
 */
#include <QDir>

#include "platform/files/shfileopstruct.h"
#include "tests/platform/files/fileoperationtest.h"

using namespace platform;
using Button = Prompts::Button;

namespace {

// With FOF_ALLOWUNDO the files land in home's trash after one question; the test at 48 drops it
// and the files are removed outright.
constexpr quint16 kToTrash = FOF_CONFIRMMOUSE | FOF_ALLOWUNDO;

class DeleteTest : public FileOperationTest {
protected:
    void SetUp() override {
        for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
            put(QStringLiteral("C:\\Music\\") + name, song(name[0], 100));
        }
    }
    // Kept in the order put() made them, so first(2) is a and b and leaves c.
    const QStringList songs{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3"};
};

TEST_F(DeleteTest, ToTheTrashAfterOneQuestion) {
    const Outcome outcome = run(FO_DELETE, songs.first(2), {}, kToTrash);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_FALSE(outcome.aborted);
    ASSERT_EQ(prompts.texts(), QStringList({"Send these 2 files to the trash?"}));
    EXPECT_EQ(entries("C:\\Music"), QStringList({"c.mp3"}));
    EXPECT_EQ(home.trashed(), QStringList({"a.mp3", "b.mp3"}));
    EXPECT_EQ(home.trashedBytes("b.mp3"), song('b', 100));
    // trashedFrom records the host path each trashed file came from, so it is compared with the
    // drive map's translation.
    EXPECT_EQ(home.trashedFrom("a.mp3"), machine.host("C:\\Music\\a.mp3"));
}

TEST_F(DeleteTest, AnsweringNoDeletesNothing) {
    prompts.answer(Button::No);

    const Outcome outcome = run(FO_DELETE, songs.first(1), {}, kToTrash);

    // Refusing is reported through aborted, not through result, which stays 0.
    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.aborted);
    EXPECT_EQ(prompts.texts(), QStringList({"Send \"C:\\Music\\a.mp3\" to the trash?"}));
    EXPECT_EQ(entries("C:\\Music").size(), 3);
    EXPECT_TRUE(home.trashed().isEmpty());
}

TEST_F(DeleteTest, WithoutUndoTheFilesGoForGood) {
    // Without the trash flag and with FOF_NOCONFIRMATION, nothing is asked and nothing reaches the
    // trash.
    EXPECT_EQ(run(FO_DELETE, songs, {}, FOF_NOCONFIRMATION).result, 0);

    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_TRUE(entries("C:\\Music").isEmpty());
    EXPECT_TRUE(home.trashed().isEmpty());
}

// name becomes the test's suffix; answer is given to the "delete it for good" question; left is
// what C:\Music holds afterwards.
struct RefusedCase {
    const char* name;
    Button answer;
    QStringList left;
    bool aborted;
};

class TrashRefusedTest : public DeleteTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(TrashRefusedTest, AFileTheTrashCannotTakeGoesForGoodOnlyOnYes) {
    const RefusedCase& c = GetParam();
    // The trash cannot take files once its data folder is broken. The working folder is listed
    // first so the end can show no copy was filed there.
    home.breakDataFolder();
    const QStringList here = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);
    // Yes is for the opening trash question; c.answer is queued twice, once for each file the
    // trash refuses.
    prompts.answer(Button::Yes);
    prompts.answer(c.answer);
    prompts.answer(c.answer);

    const Outcome outcome = run(FO_DELETE, songs.first(2), {}, kToTrash);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.aborted, c.aborted);
    // At least two questions are required before at(1) is read; with No the operation stops after
    // a's question.
    ASSERT_GE(prompts.asked().size(), 2);
    EXPECT_EQ(prompts.asked().at(1).text,
              "\"C:\\Music\\a.mp3\" cannot go to the trash.\n\nDelete it for good?");
    EXPECT_EQ(entries("C:\\Music"), c.left);
    // Nothing was filed anywhere else instead.
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), here);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TrashRefusedTest,
    ::testing::Values(RefusedCase{"Yes", Button::Yes, {"c.mp3"}, false},
                      RefusedCase{"No", Button::No, {"a.mp3", "b.mp3", "c.mp3"}, true}),
    [](const auto& param) { return std::string(param.param.name); });

// cancelAt = 2 cancels at the second progress step, before b, so only a reaches the trash and the
// run reports aborted with result 0.
TEST_F(DeleteTest, CancelAtTheSecondOfThreeDeletesTheFirstOnly) {
    prompts.progressScript().cancelAt = 2;

    const Outcome outcome = run(FO_DELETE, songs, {}, kToTrash);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.aborted);
    EXPECT_EQ(home.trashed(), QStringList({"a.mp3"}));
    EXPECT_EQ(entries("C:\\Music"), QStringList({"b.mp3", "c.mp3"}));
}

// The missing file comes first, and a.mp3 still stays in place, so the error stops the whole
// operation before anything is deleted. One critical message is shown despite FOF_NOCONFIRMATION.
TEST_F(DeleteTest, AFileThatIsNotThereIsAnError) {
    const Outcome outcome =
        run(FO_DELETE, {"C:\\Music\\gone.mp3", "C:\\Music\\a.mp3"}, {}, FOF_NOCONFIRMATION);

    EXPECT_EQ(outcome.result, DE_INVALIDFILES);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().first().icon, Prompts::Icon::Critical);
    EXPECT_EQ(entries("C:\\Music").size(), 3);
}

}  // namespace
