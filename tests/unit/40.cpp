#define main program_main
#include "fixed/40.cpp"
#undef main

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(ChampernowneDigit, FirstDigitsAndTheStartOfTen) {
    EXPECT_EQ(champernowneDigit(1), 1);
    EXPECT_EQ(champernowneDigit(9), 9);
    EXPECT_EQ(champernowneDigit(10), 1);  // the first digit of 10
    EXPECT_EQ(champernowneDigit(11), 0);
    EXPECT_EQ(champernowneDigit(12), 1);  // 11
    EXPECT_EQ(champernowneDigit(13), 1);
}

TEST(ChampernowneDigit, AgreesWithTheWrittenString) {
    std::string digits;
    for (int k = 1; digits.size() < 1200000; ++k) digits += std::to_string(k);
    for (int n = 1; n <= 1200000; ++n)
        ASSERT_EQ(champernowneDigit(n), digits[n - 1] - '0') << "position " << n;
}

TEST(ChampernowneDigit, BlockBoundariesUpToNineDigits) {
    // Position of the last digit of 10^d - 1, then the first of 10^d.
    const int lastNines[] = {9, 189, 2889, 38889, 488889, 5888889, 68888889, 788888889};
    for (const int n : lastNines) {
        EXPECT_EQ(champernowneDigit(n), 9) << n;
        EXPECT_EQ(champernowneDigit(n + 1), 1) << n + 1;
        EXPECT_EQ(champernowneDigit(n + 2), 0) << n + 2;
    }
}

TEST(ChampernowneDigit, NineDigitBlockLiesBeyondIntInSize) {
    // The block of 9-digit numbers has 8.1e9 digits.
    EXPECT_EQ(champernowneDigit(788888898), 0);  // last digit of 100000000
    EXPECT_EQ(champernowneDigit(788888899), 1);  // first digit of 100000001
    EXPECT_EQ(champernowneDigit(INT_MAX), 2);
}

TEST(ChampernowneDigit, NoDigitBeforeThePositionOne) {
    EXPECT_EQ(champernowneDigit(0), -1);
    EXPECT_EQ(champernowneDigit(-1), -1);
    EXPECT_EQ(champernowneDigit(INT_MIN), -1);
}
