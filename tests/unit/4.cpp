#define main program_main
#include "fixed/4.cpp"
#undef main

#include <gtest/gtest.h>

TEST(CheckIfPalindromic, ReadsDecimalDigitsBothWays) {
    EXPECT_EQ(checkIfPalindromic(906609), 1);
    EXPECT_EQ(checkIfPalindromic(9009), 1);
    EXPECT_EQ(checkIfPalindromic(7), 1);
    EXPECT_EQ(checkIfPalindromic(906608), 0);
    EXPECT_EQ(checkIfPalindromic(10), 0);  // reversal 1: trailing zeros are lost
    EXPECT_EQ(checkIfPalindromic(0), 1);
    EXPECT_EQ(checkIfPalindromic(-11), 0);  // no digits are taken from a negative number
}

TEST(CheckIfPalindromic, ReversalBeyondIntRange) {
    // The reversals 3000000001 and 7463847412 do not fit in an int.
    EXPECT_EQ(checkIfPalindromic(1000000003), 0);
    EXPECT_EQ(checkIfPalindromic(2147483647), 0);
    EXPECT_EQ(checkIfPalindromic(2147447412), 1);
}
