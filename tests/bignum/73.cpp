#define main program_main
#include "bignum/73.cpp"
#undef main

#include <gtest/gtest.h>

#include <limits>
#include <vector>

TEST(CountReducedBetween, SmallDenominators) {
    // d = 2 to 12: the ends of each range that equal d/3 or d/2 fail the strict tests.
    const std::vector<std::int64_t> counts = {0, 0, 0, 1, 0, 1, 1, 1, 0, 2, 1};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const auto d = static_cast<std::int64_t>(i) + 2;
        EXPECT_EQ(countReducedBetween(d), counts[i]) << d;
    }
}

TEST(CountReducedBetween, LargerDenominators) {
    EXPECT_EQ(countReducedBetween(13), 2);
    EXPECT_EQ(countReducedBetween(97), 16);
    EXPECT_EQ(countReducedBetween(11987), 1998);  // a prime: every numerator from 3996 to 5993
    EXPECT_EQ(countReducedBetween(12000), 534);
}

using Numerators = std::vector<Integer>;

// The numerators that reducedBetweenFilter hands on, in the order it does.
Numerators kept(const Integer& d, const Numerators& numerators) {
    Numerators result;
    reducedBetweenFilter(d, numerators, [&result](const Integer& n) { result.push_back(n); });
    return result;
}

TEST(ReducedBetweenFilter, StrictEndsAndLowestTerms) {
    EXPECT_EQ(kept(12, {4, 5, 6}), Numerators{5});
    EXPECT_EQ(kept(11, {4, 5}), (Numerators{4, 5}));
    EXPECT_EQ(kept(10, {3, 4, 5}), Numerators{});  // below 1/3, 2/5 not reduced, 1/2
    EXPECT_EQ(kept(6, {2, 3}), Numerators{});
}

TEST(ReducedBetweenFilter, KeepsTheOrderOfItsList) { EXPECT_EQ(kept(13, {6, 1, 5, 7}), (Numerators{6, 5})); }

TEST(NumeratorRange, FromLowToHighBothIncluded) {
    const auto listed = [](const Integer& lo, const Integer& hi) {
        Numerators result;
        for (const Integer& n : NumeratorRange(lo, hi)) result.push_back(n);
        return result;
    };
    EXPECT_EQ(listed(4, 6), (Numerators{4, 5, 6}));
    EXPECT_EQ(listed(5, 5), Numerators{5});
    EXPECT_EQ(listed(6, 5), Numerators{});
    EXPECT_EQ(listed(7, 2), Numerators{});
    const Integer top = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(listed(top - 1, top), (Numerators{top - 1, top}));  // the end lies beyond 64 bits
}
