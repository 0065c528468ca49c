/*
 * Checks how ShuffleGenerator maps a draw in [0, 1) to a one-based row, and that fresh generators
 * produce the same permutations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tunewright/library/playlistedit/shufflegenerator.h"

TEST(ShuffleGeneratorTest, ADrawNamesARowOfTheList) {
    // This is the largest float below 1, the top of the draw range.
    const float belowOne = std::nextafter(1.0f, 0.0f);
    const struct {
        int n;
        float u;
        int row;
    } cases[] = {{1, 0.0f, 1},           {1, belowOne, 1},      {3, 0.5f, 2},
                 {10, 0.0999999f, 1},    {10, 0.1f, 2},         {3000, belowOne, 3000},
                 {2999, belowOne, 2999}, {4096, belowOne, 4096}};
    // With n=10, 0.0999999 gives row 1 and 0.1 gives row 2. Every case stays within 1 to n.
    for (const auto& c : cases) {
        EXPECT_EQ(ShuffleGenerator::RowFor(c.n, c.u), c.row) << c.n << " " << c.u;
    }
}

TEST(ShuffleGeneratorTest, EveryFreshGeneratorDrawsTheSameOrders) {
    ShuffleGenerator one;
    ShuffleGenerator other;
    for (const int n : {1, 2, 7, 3000}) {
        const QList<int> order = one.drawOrder(n);
        EXPECT_EQ(other.drawOrder(n), order) << n;
        QList<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(sorted.at(i), i) << n;
        }
    }
    // A generator that has already drawn gives a different order, so each draw moves its state on.
    EXPECT_NE(ShuffleGenerator().drawOrder(20), one.drawOrder(20));
}
