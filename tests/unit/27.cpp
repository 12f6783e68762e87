// Checks a primality test and the length of the run of primes that n^2 + an + b gives from n = 0,
// for numOfPrimes(a, b).
#define main program_main
#include "fixed/27.cpp"
#undef main

#include <gtest/gtest.h>

namespace {

TEST(IsPrime, SmallAndLarge) {
    for (const int x : {2, 3, 5, 7, 11, 13, 41, 1601, 1997})
        EXPECT_EQ(isPrime(x), 1) << x;
    for (const int x : {0, 1, 4, 9, 15, 25, 49, 91, 1681, 1997001})  // 1997001 = 3 * 665667
        EXPECT_EQ(isPrime(x), 0) << x;
}

class NumOfPrimes : public testing::Test {
protected:
    // Runs once before the tests of this suite, so that the primes are ready for their numOfPrimes
    // calls.
    static void SetUpTestSuite() { findPrimes(1997002); }
};

TEST_F(NumOfPrimes, RunOfPrimesFromZero) {
    EXPECT_EQ(numOfPrimes(1, 41), 40);     // n = 40 gives 41^2
    EXPECT_EQ(numOfPrimes(-79, 1601), 80);
    EXPECT_EQ(numOfPrimes(-61, 971), 71);
    EXPECT_EQ(numOfPrimes(0, 2), 2);       // 2 and 3, then the run stops at n = b
}

TEST_F(NumOfPrimes, NegativeValuesCountByAbsoluteValue) {
    EXPECT_EQ(numOfPrimes(-59, 5), 4);  // 5, -53, -109, -163, then -215 = -5 * 43
}

TEST_F(NumOfPrimes, NonPositiveBGivesNone) {
    // 2, 41 and 997 are primes, so counting by absolute value alone would give at least 1 here.
    for (const int b : {0, -2, -41, -997}) EXPECT_EQ(numOfPrimes(1, b), 0) << b;
    EXPECT_EQ(numOfPrimes(-999, -997), 0);
}

}  // namespace
