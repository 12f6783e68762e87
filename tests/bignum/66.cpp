// Checks the smallest x above 1 with x^2 - D * y^2 = 1 for single values of D, the position lookup
// and the D whose x is largest; main is renamed for the include.
#define main program_main
#include "bignum/66.cpp"
#undef main

#include <gtest/gtest.h>

TEST(MinimalPellX, SmallD) {
    EXPECT_EQ(minimalPellX(2), 3);
    EXPECT_EQ(minimalPellX(3), 2);
    EXPECT_EQ(minimalPellX(5), 9);
    EXPECT_EQ(minimalPellX(13), 649);
    EXPECT_EQ(minimalPellX(7), 8);
}

TEST(MinimalPellX, PerfectSquaresGiveZero) {
    for (const int d : {1, 4, 9, 900, 961}) EXPECT_EQ(minimalPellX(d), 0) << d;
}

TEST(MinimalPellX, BeyondSixtyFourBits) {
    EXPECT_EQ(minimalPellX(61), 1766319049);
    // Compared as text, since no built-in integer literal can hold these 38 digits.
    EXPECT_EQ(minimalPellX(661).toString(), "16421658242965910275055840472270471049");
}

TEST(PositionOf, FirstOccurrenceCountedFromOne) {
    const std::vector<Integer> items = {0, 3, 2, 3};
    EXPECT_EQ(positionOf(items, 3), 2);
    EXPECT_EQ(positionOf(items, 0), 1);
    EXPECT_EQ(positionOf(items, 5), std::nullopt);
}

TEST(LargestPellD, IsPresent) { EXPECT_EQ(largestPellD(), 661); }
