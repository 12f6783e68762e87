// Checks the count of powers x^n that have exactly n decimal digits, from the test of a single
// power through each base to the total. main is renamed for the include to leave the entry point
// to the test runner.
#define main program_main
#include "bignum/63.cpp"
#undef main

#include <gtest/gtest.h>

TEST(PowerHasExponentDigits, LogarithmDigitCount) {
    EXPECT_TRUE(powerHasExponentDigits(1, 1));
    EXPECT_FALSE(powerHasExponentDigits(1, 2));    // log(1.0) is 0: one digit
    EXPECT_TRUE(powerHasExponentDigits(8, 10));    // 1073741824
    EXPECT_FALSE(powerHasExponentDigits(8, 11));   // 8589934592 has 10 digits
    EXPECT_TRUE(powerHasExponentDigits(9, 21));    // beyond 64 bits, 21 digits
    EXPECT_FALSE(powerHasExponentDigits(9, 22));   // 21 digits
    EXPECT_FALSE(powerHasExponentDigits(10, 2));   // 100 has 3 digits
}

TEST(Exponents, OneToTwentyOne) {
    const std::vector<Integer>& list = exponents();
    ASSERT_EQ(list.size(), 21u);
    EXPECT_EQ(list.front(), 1);
    EXPECT_EQ(list.back(), 21);
}

TEST(CountForBase, EachBase) {
    const std::vector<int> counts = {1, 1, 1, 2, 3, 4, 6, 10, 21};
    for (int x = 1; x <= 9; ++x) EXPECT_EQ(countForBase(x), counts[x - 1]) << x;
}

// The counts per base above add up to this: 1 + 1 + 1 + 2 + 3 + 4 + 6 + 10 + 21.
TEST(NDigitPowerCount, SumOverTheBases) { EXPECT_EQ(nDigitPowerCount(), 49); }
