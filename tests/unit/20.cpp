// Includes the program's source to call getFactorialDigits directly, renaming its main so that it
// cannot clash with the test runner's.
#define main program_main
#include "fixed/20.cpp"
#undef main

#include <gtest/gtest.h>

namespace {

TEST(GetFactorialDigits, StirlingEstimateGivesTheDigitCount) {
    EXPECT_EQ(getFactorialDigits(10.0), 7);     // 3628800
    EXPECT_EQ(getFactorialDigits(2.0), 1);
    // Stirling's formula gives about 118.02 here, still three digits.
    EXPECT_EQ(getFactorialDigits(5.0), 3);      // 120
    EXPECT_EQ(getFactorialDigits(25.0), 26);    // 15511210043330985984000000
    EXPECT_EQ(getFactorialDigits(100.0), 158);
}

}  // namespace
