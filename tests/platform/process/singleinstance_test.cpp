/*
 * Tests that a SingleInstance claims its name for as long as the object lives, that the claim is
 * seen by other objects and other processes, and that names differing only in case are separate
 * claims. Names become one escaped file inside a runtime folder only the user may enter, and a
 * folder others can enter is refused. Each case gets its own runtime folder from PrivateRuntime.
 */
#include "platform/process/singleinstance.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/process/runtimefolder.h"
#include "tests/support/privateruntime.h"

using platform::SingleInstance;
using namespace Qt::StringLiterals;

// Each case with a runtime folder of its own.
class SingleInstanceTest : public ::testing::Test {
protected:
    PrivateRuntime runtime;
};

TEST_F(SingleInstanceTest, SecondHolderOfANameFindsItTakenUntilTheFirstEnds) {
    const QString name = u"ZEL Auto Loader_MUTEX"_s;
    {
        SingleInstance first(name);
        EXPECT_FALSE(first.alreadyExists());
        SingleInstance second(name);
        EXPECT_TRUE(second.alreadyExists());
        // Only the case differs from name, and this is a separate claim.
        EXPECT_FALSE(SingleInstance(u"ZEL Auto Loader_mutex"_s).alreadyExists());

        // Another process meets it too.
        const pid_t child = fork();
        if (child == 0) {
            _exit(SingleInstance(name).alreadyExists() ? 0 : 1);
        }
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Both holders are destroyed at the end of the block, so the name is free again.
    EXPECT_FALSE(SingleInstance(name).alreadyExists());
}

TEST_F(SingleInstanceTest, NamesBecomeOneFileInAFolderOnlyTheUserCanEnter) {
    const std::optional<QString> dots = platform::runtimeFileFor(u"../a/b"_s, u".lock"_s);
    ASSERT_TRUE(dots);
    const std::optional<QString> folder = platform::privateRuntimeFolder();
    ASSERT_TRUE(folder);
    EXPECT_EQ(QFileInfo(*dots).path(), *folder);
    // Dots and slashes are percent-escaped so the name cannot climb out of the folder; the suffix
    // is appended as given.
    EXPECT_EQ(QFileInfo(*dots).fileName(), u"%2E%2E%2Fa%2Fb.lock"_s);

    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(*folder).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(status.st_uid, getuid());

    // A folder that others can enter is not used.
    ASSERT_EQ(chmod(QFile::encodeName(*folder).constData(), 0755), 0);
    EXPECT_FALSE(platform::privateRuntimeFolder());
    SingleInstance open(u"any"_s);
    EXPECT_FALSE(open.alreadyExists());
    ASSERT_EQ(chmod(QFile::encodeName(*folder).constData(), 0700), 0);
}
