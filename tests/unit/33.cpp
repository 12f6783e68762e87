// Checks a greatest common divisor found by repeated subtraction, which gives 0 unless both
// arguments are positive.
#define main program_main
#include "fixed/33.cpp"
#undef main

#include <gtest/gtest.h>

#include <climits>

TEST(Gcd, PositiveNumbers) {
    EXPECT_EQ(gcd(387296, 38729600), 387296);  // the product of the four fractions
    EXPECT_EQ(gcd(12, 18), 6);
    EXPECT_EQ(gcd(18, 12), 6);
    EXPECT_EQ(gcd(7, 7), 7);
    EXPECT_EQ(gcd(17, 5), 1);
    EXPECT_EQ(gcd(1, 1), 1);
}

TEST(Gcd, LongSubtractionChainsNeedNoDeepStack) {
    EXPECT_EQ(gcd(1, INT_MAX), 1);  // 2^31 - 2 subtractions
    // INT_MAX is odd, so taking 2 away about 2^30 times leaves 1.
    EXPECT_EQ(gcd(INT_MAX, 2), 1);
}

TEST(Gcd, NumbersThatAreNotPositiveGiveZero) {
    EXPECT_EQ(gcd(0, 5), 0);
    EXPECT_EQ(gcd(5, 0), 0);
    EXPECT_EQ(gcd(0, 0), 0);
    EXPECT_EQ(gcd(-4, 6), 0);
    // INT_MIN has no positive counterpart in an int.
    EXPECT_EQ(gcd(6, INT_MIN), 0);
}
