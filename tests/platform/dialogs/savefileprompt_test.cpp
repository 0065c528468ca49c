/*
 * Tests askSaveFile with scripted answers. A chosen file that does not exist is returned with no
 * question. An existing one brings a Yes/No replace question, quoting the path as it was chosen.
 * No opens the save dialog again and Yes returns the path. The existing file is recognized
 * whatever the case of its folder and name.
 */
#include "platform/dialogs/savefileprompt.h"

#include <gtest/gtest.h>

#include "tests/support/machinefixture.h"
#include "tests/support/scriptedprompts.h"

using namespace Qt::StringLiterals;
using Button = platform::Prompts::Button;

TEST(SaveFilePromptTest, AnExistingFileIsTakenOnlyOnceTheUserSaysReplaceIt) {
    MachineFixture machine;
    machine.mapDrive('C');
    machine.writeFile(u"C:\\Lists\\rock.m3u"_s, "old");
    ScriptedPrompts prompts;

    prompts.answerSaveFile(u"C:\\Lists\\new.m3u"_s);
    // The filter is a description and a pattern separated by "|".
    EXPECT_EQ(platform::askSaveFile(QString(), u"MP3 Files(*.m3u)|*.m3u"_s), u"C:\\Lists\\new.m3u"_s);
    // new.m3u does not exist yet, so nothing was asked.
    EXPECT_TRUE(prompts.asked().isEmpty());

    // No shows the dialog again; Yes takes the file.
    prompts.answerSaveFile(u"C:\\lists\\ROCK.m3u"_s);
    prompts.answer(Button::No);
    prompts.answerSaveFile(u"C:\\Lists\\rock.m3u"_s);
    prompts.answer(Button::Yes);
    EXPECT_EQ(platform::askSaveFile(QString(), u"MP3 Files(*.m3u)|*.m3u"_s), u"C:\\Lists\\rock.m3u"_s);
    ASSERT_EQ(prompts.asked().size(), 2);
    EXPECT_EQ(prompts.asked().at(0).text,
              u"C:\\lists\\ROCK.m3u already exists.\nDo you want to replace it?"_s);
    EXPECT_EQ(prompts.asked().at(0).buttons, platform::Prompts::Buttons::YesNo);

    // No, then cancel: nothing.
    prompts.answerSaveFile(u"C:\\Lists\\rock.m3u"_s);
    prompts.answer(Button::No);
    EXPECT_FALSE(platform::askSaveFile(QString(), u"MP3 Files(*.m3u)|*.m3u"_s));
    // Five save dialogs in all: one in the first call and two in each later one. The last was left
    // without an answer, and the call returned nothing.
    EXPECT_EQ(prompts.dialogs().size(), 5);
    EXPECT_EQ(prompts.dialogs().last().kind, ScriptedPrompts::Dialog::Kind::SaveFile);
}
