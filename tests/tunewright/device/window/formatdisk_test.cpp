#include <gtest/gtest.h>

#include "tests/support/diskimagebuilder.h"
#include "tests/support/fattools.h"
#include "tests/support/machinefixture.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/device/dlgformatdisk.h"

using platform::DiskFormat;
using platform::FormatChoice;
using Button = platform::Prompts::Button;
using namespace Qt::StringLiterals;

namespace {

const QString kAsk = u"Are you sure you want to run the Format dialog against H:\\"_s;

// The dialog the search leaves open with G:\ and H:\, H:\ on a blank disk image, and H:\ chosen.
class FormatDiskDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        machine.mapDrive(u'G');
        machine.mapDrive(u'H');
        image = machine.folder() + u"/h.img"_s;
        DiskImageBuilder().size(64 << 20).writeTo(image);
        machine.addDisk(u"\\\\.\\PhysicalDrive1"_s, u"h.img"_s);
        machine.set(u"DriveDisks"_s, u"H"_s, u"\\\\.\\PhysicalDrive1"_s);
        dialog.offer(u"G:\\"_s);
        dialog.offer(u"H:\\"_s);
        dialog.Combo1->setCurrentIndex(1);
    }

    MachineFixture machine;
    ScriptedPrompts prompts;
    dlgFormatDisk dialog{nullptr};
    QString image;
};

}  // namespace

TEST_F(FormatDiskDialogTest, NoKeepsItOpenAndFormatsNothing) {
    const QByteArray before = FatTools::bytes(image);
    prompts.answer(Button::No);
    dialog.OKButton->click();

    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, kAsk);
    EXPECT_EQ(prompts.asked()[0].title, u"Are you sure"_s);
    EXPECT_EQ(prompts.asked()[0].buttons, platform::Prompts::Buttons::YesNo);
    EXPECT_EQ(prompts.asked()[0].icon, platform::Prompts::Icon::Critical);
    EXPECT_TRUE(prompts.formatDialogs().isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FatTools::bytes(image), before);
}

// On Yes the format dialog opens for drive 7 with "Quick format" ticked on either family (each
// passes its own quick code); the user's Start formats it, and the dialog closes after.
TEST_F(FormatDiskDialogTest, YesFormatsThroughTheFormatDialogAndCloses) {
    const std::tuple<const char*, qint32, FormatChoice, QString> cases[] = {
        {"NT", 1, {DiskFormat::Fat::Fat32, u"player"_s, false}, u"FAT32   "_s},
        {"9x", 0, {DiskFormat::Fat::Fat16, u"my music"_s, true}, u"FAT16   "_s},
    };
    for (const auto& [family, quickCode, choice, type] : cases) {
        SCOPED_TRACE(family);
        machine.set(u"System"_s, u"Platform"_s, QString::fromLatin1(family));
        dialog.show();
        const QString oldSerial = FatTools::fact(image, 0, u"serial"_s);
        prompts.answer(Button::Yes);
        prompts.answerFormat({choice});
        dialog.OKButton->click();

        EXPECT_EQ(dialog.SHFD_FORMAT_QUICK, quickCode);
        ASSERT_FALSE(prompts.formatDialogs().isEmpty());
        EXPECT_EQ(prompts.formatDialogs().last().letter, u'H');
        EXPECT_TRUE(prompts.formatDialogs().last().quick);
        EXPECT_EQ(prompts.texts().last(), u"Format Complete."_s);
        EXPECT_EQ(prompts.asked().last().title, u"Format H:\\"_s);
        EXPECT_EQ(FatTools::fact(image, 0, u"label"_s), choice.label.toUpper().leftJustified(11));
        EXPECT_EQ(FatTools::fact(image, 0, u"type"_s), type);
        EXPECT_NE(FatTools::fact(image, 0, u"serial"_s), oldSerial);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(prompts.texts().first(), kAsk);
}

// A label FAT cannot hold is told and nothing is formatted; Close without Start formats nothing
// either, and the dialog still closes, as it does after any format dialog.
TEST_F(FormatDiskDialogTest, ABadLabelOrCloseFormatsNothing) {
    const QByteArray before = FatTools::bytes(image);
    prompts.answer(Button::Yes);
    prompts.answerFormat({{DiskFormat::Fat::Fat32, u"a.b"_s, true}});
    dialog.OKButton->click();
    prompts.answer(Button::Yes);
    dialog.show();
    dialog.OKButton->click();

    EXPECT_EQ(prompts.texts(),
              (QStringList{kAsk,
                           u"A volume label holds at most 11 characters, and none of \" * + , . / : ; "
                           "< = > ? [ \\ ] |."_s,
                           kAsk}));
    EXPECT_EQ(prompts.formatDialogs().size(), 2);
    EXPECT_EQ(FatTools::bytes(image), before);
    EXPECT_FALSE(dialog.isVisible());
}
