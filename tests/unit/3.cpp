// Checks the largest prime factor of 64-bit numbers, where 0 and 1 come back as themselves.
#define main program_main
#include "fixed/3.cpp"
#undef main

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(LargestPrimeFactor, SmallAndLarge) {
    EXPECT_EQ(largestPrimeFactor(0), 0);
    EXPECT_EQ(largestPrimeFactor(1), 1);
    EXPECT_EQ(largestPrimeFactor(2), 2);
    EXPECT_EQ(largestPrimeFactor(3), 3);
    EXPECT_EQ(largestPrimeFactor(4), 2);
    EXPECT_EQ(largestPrimeFactor(13195), 29);           // 5 * 7 * 13 * 29
    EXPECT_EQ(largestPrimeFactor(600851475143), 6857);  // 71 * 839 * 1471 * 6857
    EXPECT_EQ(largestPrimeFactor(2 * 4294967311LL), 4294967311LL);  // a prime above 2^32
    // 2^63 - 1 = 7^2 * 73 * 127 * 337 * 92737 * 649657, the top of the range.
    EXPECT_EQ(largestPrimeFactor(std::numeric_limits<long long>::max()), 649657);
}

}  // namespace
