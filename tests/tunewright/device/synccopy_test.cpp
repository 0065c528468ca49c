// The one copy of a synchronisation: what it asks by kind and replace mode, and what it keeps.
#include <gtest/gtest.h>

#include "tests/support/qstringprinter.h"
#include "tests/tunewright/device/syncsides.h"
#include "tunewright/device/shellcopyfiles.h"
#include "tunewright/device/syncoptions.h"

using namespace Qt::StringLiterals;
using Button = platform::Prompts::Button;

namespace {

// Base time in UTC for every file the cases write.
const QDateTime Noon(QDate(2024, 1, 15), QTime(12, 0, 0), Qt::UTC);

// kind is passed to SyncCopyFlags (the cases label 1, 2 and 3 as MP3 files, Favorites and My
// Documents) and mode is the replace mode. answers holds one answer per expected question.
struct FlagsCase {
    const char* what;
    int kind;
    int mode;
    QList<Button> answers;
    int questions;          // replacing a.url, then making E:\Favorites\New
    QByteArray replaced;    // what E:\Favorites\a.url holds afterwards
    bool operationFailed;
};

}  // namespace

TEST(SyncCopyTest, QuestionsByKindAndModeAndOperationFailedWhenStopped) {
    const QList<FlagsCase> cases = {
        {"MP3 files All File", 1, AllFile, {}, 0, "pc", false},
        {"Favorites By Date", 2, ByDate, {}, 0, "pc", false},
        {"My Documents All File asks before replacing", 3, AllFile, {Button::Yes}, 1, "pc", false},
        {"My Documents, replacement refused", 3, AllFile, {Button::No}, 1, "player", true},
        {"MP3 files By Manual asks for both", 1, ByManual, {Button::Yes, Button::Yes}, 2, "pc",
         false},
        {"Favorites By Manual, new folder refused", 2, ByManual, {Button::Yes, Button::No}, 2,
         "pc", true},
    };
    for (const FlagsCase& c : cases) {
        SCOPED_TRACE(c.what);
        SyncSides sides;
        sides.write(u"C:\\WINDOWS\\Favorites\\a.url"_s, "pc", Noon);
        sides.write(u"C:\\WINDOWS\\Favorites\\New\\b.url"_s, "new", Noon);
        sides.write(u"E:\\Favorites\\a.url"_s, "player", Noon);
        // Answers are consumed in order: first the replacement question, then the new-folder one.
        for (const Button answer : c.answers) {
            sides.prompts.answer(answer);
        }
        PathLists paths;
        paths.add(u"C:\\WINDOWS\\Favorites\\a.url"_s, u"E:\\Favorites\\a.url"_s);
        paths.add(u"C:\\WINDOWS\\Favorites\\New\\b.url"_s, u"E:\\Favorites\\New\\b.url"_s);

        // One copy of two files: a.url replaces the player's copy, and b.url needs the new folder
        // E:\Favorites\New.
        ShellCopyFiles(paths, SyncCopyFlags(c.kind, c.mode));

        EXPECT_EQ(sides.bytes(u"E:\\Favorites\\a.url"_s), c.replaced);
        const QStringList texts = sides.prompts.texts();
        // A refused question stops the operation, which adds one "Operation Failed" text after the
        // questions; with the replacement refused, the player's a.url keeps "player".
        EXPECT_EQ(texts.size(), c.questions + (c.operationFailed ? 1 : 0)) << texts.join(u" | "_s).toStdString();
        EXPECT_EQ(!texts.isEmpty() && texts.last() == u"Operation Failed"_s, c.operationFailed);
    }
}
