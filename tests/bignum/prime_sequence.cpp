// The unbounded ascending prime sequence.
#include "prime_sequence.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Trying divisors up to the square root is enough, since a composite number has a divisor no
// larger than that. For 4 the test 2 * 2 <= 4 still holds, so it is found composite.
bool isPrimeByTrial(std::int64_t n) {
    if (n < 2) return false;
    for (std::int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

}  // namespace

TEST(PrimeSequence, StartsWithTheSmallPrimes) {
    PrimeSequence primes;
    const std::vector<std::int64_t> expected{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71};
    for (const std::int64_t p : expected) EXPECT_EQ(primes.next(), p);
}

// Every prime once, in order, across many segments: the sequence equals the
// numbers that pass trial division.
TEST(PrimeSequence, MatchesTrialDivisionAcrossSegments) {
    PrimeSequence primes;
    std::int64_t candidate = 1;
    for (int count = 0; count < 120000; ++count) {
        const std::int64_t p = primes.next();
        // Moves to the next prime after the last one matched, so a skipped, repeated or composite
        // result differs at once.
        while (!isPrimeByTrial(++candidate)) {
        }
        ASSERT_EQ(p, candidate);
    }
    EXPECT_GT(candidate, 1 << 20);  // more than a dozen segments
}

TEST(PrimeSequence, CountsOfPrimesBelowPowersOfTen) {
    PrimeSequence primes;
    std::vector<int> counts;
    int count = 0;
    std::int64_t bound = 10;
    while (bound <= 10'000'000) {
        const std::int64_t p = primes.next();
        // The prime that passes the bound is not yet counted: 11 finds count at 4 and pushes that
        // for 10. The first prime above 10^7 pushes the last entry and ends the outer loop.
        while (p > bound) {
            counts.push_back(count);
            bound *= 10;
        }
        ++count;
    }
    EXPECT_EQ(counts, (std::vector<int>{4, 25, 168, 1229, 9592, 78498, 664579}));
}

TEST(PrimeSequence, SequencesAreIndependent) {
    PrimeSequence first, second;
    EXPECT_EQ(first.next(), 2);
    EXPECT_EQ(first.next(), 3);
    // A position shared between the objects would give 5 here.
    EXPECT_EQ(second.next(), 2);
    EXPECT_EQ(first.next(), 5);
}
