// Checks the count of distinct primes that divide a number, found with a list of primes that the
// caller supplies. The list limits what can be counted, so each test first builds one that suits
// its numbers.
#define main program_main
#include "fixed/47.cpp"
#undef main

#include <gtest/gtest.h>

namespace {

// Returns only the list; the table that listOfPrimes also fills is dropped.
PrimeList primesUpTo(long limit) {
    PrimeList list;
    PrimeTable table;
    listOfPrimes(limit, list, table);
    return list;
}

TEST(NumOfPrimeFactors, CountsEachDistinctPrimeOnce) {
    const PrimeList primes = primesUpTo(1000);
    EXPECT_EQ(numOfPrimeFactors(14, primes), 2);   // 2 * 7
    EXPECT_EQ(numOfPrimeFactors(16, primes), 1);   // 2^4
    EXPECT_EQ(numOfPrimeFactors(4, primes), 1);
    EXPECT_EQ(numOfPrimeFactors(644, primes), 3);  // 2^2 * 7 * 23
    EXPECT_EQ(numOfPrimeFactors(646, primes), 3);  // 2 * 17 * 19
    EXPECT_EQ(numOfPrimeFactors(210, primes), 4);  // 2 * 3 * 5 * 7
    EXPECT_EQ(numOfPrimeFactors(1, primes), 0);
}

TEST(NumOfPrimeFactors, APrimeGivesZero) {
    const PrimeList primes = primesUpTo(1000);
    // A prime does not count itself, so the result is 0, whereas 16 gives 1 for its factor 2.
    for (const int p : {2, 3, 7, 997}) EXPECT_EQ(numOfPrimeFactors(p, primes), 0) << p;
}

TEST(NumOfPrimeFactors, TheFourConsecutiveNumbersFound) {
    const PrimeList primes = primesUpTo(200000);
    // 134043 = 3*7*13*491, 134044 = 2^2*23*31*47, 134045 = 5*17*19*83, 134046 = 2*3^2*11*677
    for (const int n : {134043, 134044, 134045, 134046}) EXPECT_EQ(numOfPrimeFactors(n, primes), 4) << n;
    // 67021 lies far above the square root, about 366, and still has to be counted.
    EXPECT_EQ(numOfPrimeFactors(134042, primes), 2);  // 2 * 67021
}

TEST(NumOfPrimeFactors, StopsAtTheEndOfAShortList) {
    const PrimeList primes = primesUpTo(10);  // 2, 3, 5, 7
    // The list ends at 7, so only 2 and 3 are counted and the remaining 143 = 11 * 13 adds
    // nothing.
    EXPECT_EQ(numOfPrimeFactors(2 * 3 * 11 * 13, primes), 2);
}

}  // namespace
