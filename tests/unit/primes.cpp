/*
 * Checks the prime routines on small values and then against each other, with isPrime as the
 * reference for the larger tables. isPrimeMem tests a number against an ascending span of primes
 * that the caller supplies, so its answer is only as good as that span. sieveOfEratosthenes fills
 * a table whose entry k is 1 when k is prime; listOfPrimes fills such a table and a list, and
 * returns the count. Both replace whatever their arguments held before.
 */
#include "primes/primes.hpp"

#include <gtest/gtest.h>

#include <array>

TEST(IsPrime, SmallValues) {
    EXPECT_EQ(isPrime(0), 0);
    EXPECT_EQ(isPrime(1), 0);
    EXPECT_EQ(isPrime(2), 1);
    EXPECT_EQ(isPrime(3), 1);
    EXPECT_EQ(isPrime(4), 0);
    EXPECT_EQ(isPrime(25), 0);
    EXPECT_EQ(isPrime(7919), 1);
}

TEST(IsPrimeMem, NeedsOnlyPrimesUpToTheRootAndOneBeyond) {
    const std::array<long, 2> twoThree{2, 3};
    EXPECT_FALSE(isPrimeMem(4, twoThree));
    const std::array<long, 3> upToFive{2, 3, 5};
    // 25 = 5 * 5, so the root itself has to be tried as a divisor.
    EXPECT_FALSE(isPrimeMem(25, std::span<const long>(upToFive)));
    // 5 * 5 is already above 23, so no larger prime is needed.
    EXPECT_TRUE(isPrimeMem(23, std::span<const long>(upToFive)));
    // 2 and 3 are answered without reading the list at all.
    EXPECT_TRUE(isPrimeMem(2, {}));
    EXPECT_TRUE(isPrimeMem(3, {}));
    EXPECT_FALSE(isPrimeMem(0, {}));
    EXPECT_FALSE(isPrimeMem(1, {}));
}

TEST(IsPrimeMem, NeverReadsPastTheEndOfTheSpan) {
    // Each span ends below the square root, and the entry just behind it in
    // memory divides x: reading it would turn the answer to false.
    const std::array<long, 4> upToSeven{2, 3, 5, 7};
    // The span holds 2, 3 and 5 but not 7, so 49 passes as prime: a list that is too short gives
    // true for such composites.
    EXPECT_TRUE(isPrimeMem(49, std::span<const long>(upToSeven).first(3)));
    EXPECT_TRUE(isPrimeMem(4, std::span<const long>(upToSeven).first(0)));
    const std::array<long, 5> upToEleven{2, 3, 5, 7, 11};
    EXPECT_TRUE(isPrimeMem(121, std::span<const long>(upToEleven).first(4)));
}

TEST(ListOfPrimes, BelowTwoThereAreNone) {
    for (const long limit : {0L, 1L}) {
        // The leftover 7 shows that the list is emptied even when there are no primes.
        PrimeList list{7};
        PrimeTable table;
        EXPECT_EQ(listOfPrimes(limit, list, table), 0);
        EXPECT_TRUE(list.empty());
        // The table has limit + 1 entries, so just one for limit 0, whereas sieveOfEratosthenes
        // makes at least two.
        EXPECT_EQ(table, PrimeTable(static_cast<std::size_t>(limit) + 1, 0));
    }
}

TEST(ListOfPrimes, SmallLimits) {
    PrimeList list;
    PrimeTable table;
    EXPECT_EQ(listOfPrimes(2, list, table), 1);  // capacity 3, shrunk to 1
    EXPECT_EQ(list, PrimeList{2});
    // The spare capacity is given back, so the list occupies only what its primes need.
    EXPECT_EQ(list.capacity(), 1u);
    EXPECT_EQ(table, (PrimeTable{0, 0, 1}));

    EXPECT_EQ(listOfPrimes(3, list, table), 2);  // capacity 3, shrunk to 2
    EXPECT_EQ(list, (PrimeList{2, 3}));
    EXPECT_EQ(list.capacity(), 2u);
    EXPECT_EQ(table, (PrimeTable{0, 0, 1, 1}));

    EXPECT_EQ(listOfPrimes(5, list, table), 3);  // capacity exactly 3
    EXPECT_EQ(list, (PrimeList{2, 3, 5}));
    EXPECT_EQ(list.capacity(), 3u);
    EXPECT_EQ(table, (PrimeTable{0, 0, 1, 1, 0, 1}));
}

TEST(ListOfPrimes, AgreesWithTrialDivisionUpTo10000) {
    PrimeList list;
    PrimeTable table;
    EXPECT_EQ(listOfPrimes(10000, list, table), 1229);
    EXPECT_EQ(list.size(), 1229u);
    EXPECT_EQ(list.back(), 9973);
    ASSERT_EQ(table.size(), 10001u);
    // Comparing every entry also catches composites left marked as prime, which the count alone
    // might not reveal.
    for (long k = 0; k <= 10000; ++k) EXPECT_EQ(table[k], isPrime(k)) << k;
}

TEST(Sieve, FlagsTable) {
    PrimeTable table;
    sieveOfEratosthenes(0, table);  // entries 0 and 1 are always there
    EXPECT_EQ(table, (PrimeTable{0, 0}));
    // The same table is used again for each limit, so old flags and the old size must not survive
    // a call.
    sieveOfEratosthenes(1, table);
    EXPECT_EQ(table, (PrimeTable{0, 0}));
    sieveOfEratosthenes(2, table);
    EXPECT_EQ(table, (PrimeTable{0, 0, 1}));
    sieveOfEratosthenes(3, table);
    EXPECT_EQ(table, (PrimeTable{0, 0, 1, 1}));
    sieveOfEratosthenes(5, table);
    EXPECT_EQ(table, (PrimeTable{0, 0, 1, 1, 0, 1}));
    sieveOfEratosthenes(10, table);
    EXPECT_EQ(table, (PrimeTable{0, 0, 1, 1, 0, 1, 0, 1, 0, 0, 0}));
    sieveOfEratosthenes(10000, table);
    for (long k = 0; k <= 10000; ++k) EXPECT_EQ(table[k], isPrime(k)) << k;
}
