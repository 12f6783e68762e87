#define main program_main
#include "bignum/60_alt.cpp"
#undef main

#include <gtest/gtest.h>

TEST(IsPrimeByTrial, EmptyCandidateRangesPass) {
    EXPECT_TRUE(isPrimeByTrial(0));
    EXPECT_TRUE(isPrimeByTrial(1));
    EXPECT_TRUE(isPrimeByTrial(2));
    EXPECT_TRUE(isPrimeByTrial(3));  // its only candidate, 2, fails the square bound
    EXPECT_TRUE(isPrimeByTrial(-7));
}

TEST(IsPrimeByTrial, SquareBoundAdmitsEquality) {
    for (const std::int64_t n : {4, 9, 25, 49, 121, 9409}) EXPECT_FALSE(isPrimeByTrial(n)) << n;
}

TEST(IsPrimeByTrial, EightDigitConcatenations) {
    EXPECT_TRUE(isPrimeByTrial(79637933));   // 7963 then 7933
    EXPECT_FALSE(isPrimeByTrial(79337963));  // 7933 then 7963
    EXPECT_FALSE(isPrimeByTrial(79937993));  // 7993 * 10001
    EXPECT_TRUE(isPrimeByTrial(99999989));   // the largest prime below 10^8
    EXPECT_FALSE(isPrimeByTrial(99980001));  // 9999^2
}

TEST(BothConcatsPrime, BothOrdersMustBePrime) {
    EXPECT_FALSE(bothConcatsPrime(7963, 7933));  // only the first of the two is prime
    EXPECT_FALSE(bothConcatsPrime(2, 3));  // 23 is prime, 32 is not
    EXPECT_FALSE(bothConcatsPrime(3, 2));
    EXPECT_TRUE(bothConcatsPrime(3, 7));   // 37 and 73
    EXPECT_TRUE(bothConcatsPrime(7, 3));
    EXPECT_TRUE(bothConcatsPrime(3, 11));  // 311 and 113: digits are joined, not summed
    EXPECT_TRUE(bothConcatsPrime(11, 3));
    EXPECT_FALSE(bothConcatsPrime(3, 5));  // 35 is composite
    EXPECT_TRUE(bothConcatsPrime(673, 109));  // 673109 and 109673
}

TEST(PrimesTo8000, TwoToTheLargestPrimeBelow8000) {
    const std::vector<std::int64_t>& primes = primesTo8000();
    ASSERT_EQ(primes.size(), 1007u);
    EXPECT_EQ(primes.front(), 2);
    EXPECT_EQ(primes[1], 3);
    EXPECT_EQ(primes.back(), 7993);
    EXPECT_EQ(&primes, &primesTo8000());  // computed once and shared
}
