#define main program_main
#include "bignum/69.cpp"
#undef main

#include <gtest/gtest.h>

TEST(TotientRatio, PrimeGivesItsOwnFactor) {
    struct Row {
        int p;
        double ratio;
    };
    // p / (p - 1) is exact in binary when p - 1 is a power of two: 2 and the
    // Fermat primes. 7 / 6 is 0x1.2aaa...p+0 with the hex digit a (1010)
    // recurring: cut after 52 bits, the rest (2/3 of a unit in the last place)
    // rounds up to ...aab.
    const Row rows[] = {
        {2, 2.0},     {3, 1.5},          {5, 1.25},
        {17, 1.0625}, {257, 1.00390625}, {65537, 1.0000152587890625},
        {7, 0x1.2aaaaaaaaaaabp+0},
    };
    for (const Row& row : rows) EXPECT_EQ(totientRatio(row.p), row.ratio) << row.p;
}

TEST(TotientRatio, PowersOfTwoGiveTwo) {
    for (const int n : {2, 4, 1024, 524288}) EXPECT_EQ(totientRatio(n), 2.0) << n;
}

TEST(TotientRatio, SameDistinctPrimesGiveTheIdenticalDouble) {
    EXPECT_EQ(totientRatio(6), 3.0);
    EXPECT_EQ(totientRatio(12), 3.0);
    EXPECT_EQ(totientRatio(18), 3.0);
    EXPECT_EQ(totientRatio(30), 3.75);
    EXPECT_EQ(totientRatio(12150), 3.75);  // 2 * 3^5 * 5^2
    // A product that is not exact in binary: every exponent pattern of 2, 7
    // and 13 rounds the same way.
    const double base = totientRatio(182);
    for (const int n : {364, 1274, 2366, 4732, 33124}) EXPECT_EQ(totientRatio(n), base) << n;
}

TEST(TotientRatio, LargestPrimeFactorMultipliedFirst) {
    // 510510 = 2 * 3 * 5 * 7 * 11 * 13 * 17: the product taken from the
    // smallest prime up rounds one unit lower in the last place.
    EXPECT_EQ(totientRatio(510510), 5.539388020833334);
    double ascending = 1.0;
    for (const double p : {2.0, 3.0, 5.0, 7.0, 11.0, 13.0, 17.0}) ascending *= p / (p - 1.0);
    EXPECT_EQ(ascending, 5.539388020833333);
    EXPECT_EQ(show(totientRatio(510510)), "5.539388020833334");
}

TEST(MaxTotientRatio, LastOfEqualGreatestRatiosWins) {
    struct Row {
        int limit;
        int n;
        double ratio;
    };
    const Row rows[] = {
        {2, 2, 2.0},    {3, 2, 2.0},    {4, 4, 2.0},      {18, 18, 3.0},   {28, 24, 3.0},
        {29, 24, 3.0},  {30, 30, 3.75}, {210, 210, 4.375}, {420, 420, 4.375}, {1000, 840, 4.375},
    };
    for (const Row& row : rows) {
        const auto [n, ratio] = maxTotientRatioUpTo(row.limit);
        EXPECT_EQ(n, row.n) << row.limit;
        EXPECT_EQ(ratio, row.ratio) << row.limit;
    }
}
