// Checks a table of abundant numbers and the test for sums of two of them; findAbundances fills
// the global table, so each test calls it first, and a repeated call must leave the same answers.
#define main program_main
#include "fixed/23.cpp"
#undef main

#include <gtest/gtest.h>

TEST(Abundance, StrictlyAboveTheNumber) {
    findAbundances();
    EXPECT_FALSE(abundance[11]);
    EXPECT_TRUE(abundance[12]);
    EXPECT_TRUE(abundance[18]);
    EXPECT_FALSE(abundance[28]);    // perfect, not abundant
    EXPECT_FALSE(abundance[8128]);  // perfect
    EXPECT_TRUE(abundance[945]);    // the first odd abundant number
    EXPECT_FALSE(abundance[943]);
}

TEST(IsSumOfAbundances, SmallestIsTwelvePlusTwelve) {
    findAbundances();
    EXPECT_FALSE(isSumOfAbundances(23));
    EXPECT_TRUE(isSumOfAbundances(24));
    // 12 + 13 fails because 13 is not abundant.
    EXPECT_FALSE(isSumOfAbundances(25));
    EXPECT_TRUE(isSumOfAbundances(30));           // 12 + 18
    EXPECT_FALSE(isSumOfAbundances(20161));       // the largest that is not
    EXPECT_TRUE(isSumOfAbundances(28123));
}
