// Checks a search for the least ratio n / t among products n of two primes whose t has the same
// digits, one stage per test. Pairs below a bound are listed, each pair becomes a candidate {n,
// t}, the digit test filters the candidates, and an exact comparison picks the minimum. The macro
// renames the program's main while its source is included, so its functions can be called here
// without a second main in the test executable.
#define main program_main
#include "bignum/70.cpp"
#undef main

#include <gtest/gtest.h>

TEST(PrimePairsBelow, OrderedPairsByFirstThenSecondPrime) {
    const std::vector<PrimePair> expected = {{2, 2}, {2, 3}, {2, 5}, {2, 7}, {3, 2},
                                             {3, 3}, {3, 5}, {5, 2}, {5, 3}, {7, 2}};
    EXPECT_EQ(primePairsBelow(16), expected);  // 2 * 11 and 3 * 7 are not below
    EXPECT_EQ(primePairsBelow(5), (std::vector<PrimePair>{{2, 2}}));
    EXPECT_TRUE(primePairsBelow(4).empty());  // the product must be strictly below
}

TEST(PrimePairsBelow, PrimesStopBelowFourThousand) {
    const std::vector<PrimePair> all = primePairsBelow(pow(Integer(10), 8));
    // 3989 * 3989 = 15912121 lies below 10^8, so here the end of the primes limits the list, not
    // the bound on the product.
    ASSERT_EQ(all.size(), 550u * 550u);
    EXPECT_EQ(all.back(), (PrimePair{3989, 3989}));
    // Under this smaller bound the product test does cut: 302500 - 283638 = 18862 pairs drop out.
    EXPECT_EQ(primePairsBelow(9999999).size(), 283638u);
}

TEST(PairProductTotient, ProductAndTotient) {
    EXPECT_EQ(pairProductTotient({2339, 3557}), (Candidate{8319823, 8313928}));
    EXPECT_EQ(pairProductTotient({3, 3}), (Candidate{9, 4}));
    EXPECT_EQ(pairProductTotient({2, 2}), (Candidate{4, 1}));
}

TEST(SameSortedDigits, WholeDigitStringsWithCounts) {
    struct Row {
        int n;
        int t;
        bool same;
    };
    // 1023 against 123 differs only by a zero, and 112 against 122 has the same set of digits with
    // other counts, so neither a test that ignores zeros nor one on digit sets would do.
    const Row rows[] = {
        {87109, 79180, true}, {8319823, 8313928, true}, {12, 21, true}, {5, 5, true},
        {21, 1, false},       {1023, 123, false},       {123, 1023, false},
        {112, 122, false},    {100, 10, false},         {8319823, 8313929, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(sameSortedDigits({row.n, row.t}), row.same) << row.n << " " << row.t;
}

// Pairs of equal primes are listed too. Since none of their candidates passes the digit test, they
// have no influence on the minimum.
TEST(SameSortedDigits, NoSquareOfAPrimePasses) {
    PrimeSequence primes;
    for (Integer p = primes.next(); p < 4000; p = primes.next())
        EXPECT_FALSE(sameSortedDigits(pairProductTotient({p, p}))) << p.toString();
}

TEST(CompareTotientRatio, ExactCrossMultiplication) {
    // 4 / 2 against 6 / 3 compares 4 * 3 with 6 * 2, both 12.
    EXPECT_EQ(compareTotientRatio({4, 2}, {6, 3}), std::strong_ordering::equal);
    EXPECT_EQ(compareTotientRatio({8319823, 8313928}, {87109, 79180}), std::strong_ordering::less);
    EXPECT_EQ(compareTotientRatio({87109, 79180}, {8319823, 8313928}), std::strong_ordering::greater);
    // (10^20 + 1) / 10^20 exceeds (10^20 + 2) / (10^20 + 1) by 1 / (10^40 + 10^20),
    // far below the resolution of a double.
    const Integer big = pow(Integer(10), 20);
    // The cross products are (10^20 + 1)^2 and 10^20 * (10^20 + 2), which differ by exactly 1.
    EXPECT_EQ(compareTotientRatio({big + 1, big}, {big + 2, big + 1}), std::strong_ordering::greater);
    EXPECT_EQ(compareTotientRatio({big + 2, big + 1}, {big + 1, big}), std::strong_ordering::less);
}

TEST(MinRatioPermutation, PairWithTheSmallerFirstPrime) {
    // (2339, 3557) and (3557, 2339) give the same candidate; either way it is
    // the least ratio among the kept ones.
    EXPECT_EQ(minRatioPermutation(), (Candidate{8319823, 8313928}));
}
