/*
 * Checks the ID3v1 genre names: GenreNames() holds 116 names with "Unknown" first, and V1GenreName
 * and V1GenreNumber map numbers and names both ways, with no name for number 84.
 */
#include "tunewright/id3v1/genrelist.h"

#include <gtest/gtest.h>

TEST(GenreListTest, HoldsTheNamesInListOrderUnknownFirst) {
    const QStringList& names = GenreNames();
    ASSERT_EQ(names.size(), 116);
    EXPECT_EQ(names.first(), "Unknown");
    EXPECT_EQ(names.at(1), "Blues");
    EXPECT_EQ(names.at(84), "Swing");
    EXPECT_EQ(names.at(85), "Bebob");
    EXPECT_EQ(names.last(), "Folklore");
    EXPECT_FALSE(GenreList.startsWith(u'|') || GenreList.endsWith(u'|'));
}

TEST(GenreListTest, NumbersMapToNamesAroundTheMissing84) {
    const struct {
        int number;
        const char* name;
    } named[] = {{0, "Blues"},     {17, "Rock"},  {67, "Psychadelic"},
                 {83, "Swing"},    {85, "Bebob"}, {93, "Psychedelic Rock"},
                 {115, "Folklore"}};
    // Numbers below 84 sit one place later in GenreNames(): number 83 is "Swing" at index 84. From
    // 85 on, number and index agree, so 85 is "Bebob" at index 85.
    for (const auto& c : named) {
        EXPECT_EQ(V1GenreName(c.number), QString::fromLatin1(c.name)) << c.number;
        EXPECT_EQ(V1GenreNumber(QString::fromLatin1(c.name)), c.number) << c.name;
    }
    for (int number : {84, 116, 255, -1}) {
        EXPECT_EQ(V1GenreName(number), std::nullopt) << number;
    }
    // Only an exact name matches. "Unknown" has no number, and neither does a listed name in
    // another case or spelling.
    for (const char* name : {"Unknown", "rock", "Psychedelic", ""}) {
        EXPECT_EQ(V1GenreNumber(QString::fromLatin1(name)), std::nullopt) << name;
    }
}
