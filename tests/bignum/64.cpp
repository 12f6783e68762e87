// Checks the continued-fraction expansion of square roots: single steps, the parity of the period
// and the count of odd periods. main is renamed so that the program can be included next to the
// test runner's.
#define main program_main
#include "bignum/64.cpp"
#undef main

#include <gtest/gtest.h>

TEST(ContinuedFractionStep, SquareRootOfTwoReturnsAtOnce) {
    EXPECT_EQ(continuedFractionStep({1, 1, 2}), (ExpansionState{1, 1, 2}));
}

TEST(ContinuedFractionStep, SquareRootOfTwentyThree) {
    // sqrt(23) = [4; 1, 3, 1, 8]: states (7, 3), (2, 3), (7, 4), (1, 4).
    ExpansionState state = continuedFractionStep({1, 4, 23});
    // From (1, 4): (23 - 4 * 4) / 1 = 7, the whole part of (sqrt(23) + 4) / 7 is 1, and 1 * 7 - 4
    // = 3.
    EXPECT_EQ(state, (ExpansionState{7, 3, 23}));
    state = continuedFractionStep(state);
    EXPECT_EQ(state, (ExpansionState{2, 3, 23}));
    state = continuedFractionStep(state);
    EXPECT_EQ(state, (ExpansionState{7, 4, 23}));
    state = continuedFractionStep(state);
    EXPECT_EQ(state, (ExpansionState{1, 4, 23}));
}

TEST(HasOddPeriod, PeriodParity) {
    EXPECT_TRUE(hasOddPeriod(2));    // period 1
    EXPECT_FALSE(hasOddPeriod(3));   // period 2
    EXPECT_TRUE(hasOddPeriod(13));   // period 5
    EXPECT_FALSE(hasOddPeriod(23));  // period 4
    EXPECT_TRUE(hasOddPeriod(9997));
}

TEST(HasOddPeriod, PerfectSquaresNeverCount) {
    // A whole root leaves no fraction to expand, so there is no period.
    for (const int n : {1, 4, 9, 100, 9801, 10000}) EXPECT_FALSE(hasOddPeriod(n)) << n;
}

TEST(OddPeriodCount, TwoToTenThousand) { EXPECT_EQ(oddPeriodCount(), 1322); }
