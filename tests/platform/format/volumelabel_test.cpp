#include "platform/format/volumelabel.h"

#include <gtest/gtest.h>

#include "tests/support/qstringprinter.h"

using platform::VolumeLabel;
using namespace Qt::StringLiterals;

TEST(VolumeLabelTest, UpperCasesElevenCharactersAndRefusesWhatFatCannotHold) {
    const std::pair<QString, std::optional<QString>> cases[] = {
        {u"player"_s, u"PLAYER"_s},
        {u""_s, u""_s},
        {u"my music 01"_s, u"MY MUSIC 01"_s},  // eleven, with blanks
        {u"my music 012"_s, std::nullopt},     // twelve
        {u"a.b"_s, std::nullopt},
        {u"a\\b"_s, std::nullopt},
        {u"a*"_s, std::nullopt},
        {u"x|y"_s, std::nullopt},
        {u"\"q\""_s, std::nullopt},
        {u"tab\there"_s, std::nullopt},
        {u"n-1_(2)"_s, u"N-1_(2)"_s},
    };
    for (const auto& [typed, label] : cases) {
        EXPECT_EQ(VolumeLabel::fromTyped(typed), label) << typed.toStdString();
    }
}
