// Checks the divisibility rule for three-digit substrings of ten digits held in an array, and the
// joining of those digits into one integer.
#define main program_main
#include "fixed/43.cpp"
#undef main

#include <gtest/gtest.h>

TEST(IsPrimeDivisible, AcceptsTheSubstringProperty) {
    // 406, 063, 635, 357, 572, 728 and 289 are divisible by 2, 3, 5, 7, 11, 13 and 17 in turn.
    EXPECT_TRUE(isPrimeDivisible({1, 4, 0, 6, 3, 5, 7, 2, 8, 9}));
    // 286 = 13 * 22, for which the rule gives 10 * 2 + 8 - 9 * 6 = -26.
    EXPECT_TRUE(isPrimeDivisible({1, 4, 3, 0, 9, 5, 2, 8, 6, 7}));
}

TEST(IsPrimeDivisible, RejectsAnyFailingSubstring) {
    EXPECT_FALSE(isPrimeDivisible({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));  // 123 is odd
    EXPECT_FALSE(isPrimeDivisible({1, 4, 0, 6, 3, 5, 7, 2, 9, 8}));  // 729 is not 13k
    EXPECT_FALSE(isPrimeDivisible({1, 4, 0, 6, 3, 5, 7, 9, 8, 2}));  // 579 is not 11k
}

TEST(IntArrayToInt, ReadsTenDigitsIn64Bits) {
    // The leading 0 adds nothing, so nine digits remain.
    EXPECT_EQ(intArrayToInt({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), 123456789L);
    EXPECT_EQ(intArrayToInt({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}), 9876543210L);
    EXPECT_EQ(intArrayToInt({1, 4, 3, 0, 9, 5, 2, 8, 6, 7}), 1430952867L);
}
