#define main program_main
#include "fixed/45.cpp"
#undef main

#include <gtest/gtest.h>

#include <climits>

namespace {

// k(3k - 1)/2 with the halving done first, so that it fits up to the largest long.
long pentagonal(long k) { return k % 2 == 0 ? k / 2 * (3 * k - 1) : k * ((3 * k - 1) / 2); }

}  // namespace

TEST(IsPentagonal, PentagonalNumbersAndTheirNeighbours) {
    EXPECT_TRUE(isPentagonal(1));
    EXPECT_FALSE(isPentagonal(2));
    EXPECT_TRUE(isPentagonal(5));
    EXPECT_TRUE(isPentagonal(40755));  // P(165), the hexagonal number searched from
    EXPECT_TRUE(isPentagonal(1533776805));
    for (long k = 2; k <= 200000; ++k) {
        ASSERT_TRUE(isPentagonal(pentagonal(k))) << k;
        ASSERT_FALSE(isPentagonal(pentagonal(k) - 1)) << k;
        ASSERT_FALSE(isPentagonal(pentagonal(k) + 1)) << k;
    }
}

TEST(IsPentagonal, ZeroAndNegativeNumbersAreNot) {
    EXPECT_FALSE(isPentagonal(0));
    EXPECT_FALSE(isPentagonal(-1));
    EXPECT_FALSE(isPentagonal(-40755));
    EXPECT_FALSE(isPentagonal(LONG_MIN));
}

TEST(IsPentagonal, NumbersWhose24xPlus1LeavesSixtyFourBits) {
    // 24x + 1 leaves 64 bits above 384307168202282325, which lies between P(506166750) and
    // P(506166751).
    for (const long k : {506166750L, 506166751L, 1000000000L, 2479700523L, 2479700524L}) {
        EXPECT_TRUE(isPentagonal(pentagonal(k))) << k;
        EXPECT_FALSE(isPentagonal(pentagonal(k) - 1)) << k;
        EXPECT_FALSE(isPentagonal(pentagonal(k) + 1)) << k;
    }
    EXPECT_TRUE(isPentagonal(9223372031848961602L));  // P(2479700524), the largest long
    EXPECT_FALSE(isPentagonal(LONG_MAX));
}
