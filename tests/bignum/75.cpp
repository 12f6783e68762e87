// Checks the counting of integer right triangles by perimeter, up to 1500000. A pair m > n,
// coprime and of opposite parity, gives the primitive perimeter 2m(m + n), and each multiple of it
// within the limit gets one more triangle. The count map is passed through the steps, moved in and
// returned, so counts from different pairs add up. The final answer is the number of perimeters
// whose count is exactly 1.
#define main program_main
#include "bignum/75.cpp"
#undef main

#include <gtest/gtest.h>

#include <map>

namespace {

// The perimeters that have a count, with their counts.
using Entries = std::map<std::int64_t, std::int64_t>;
Entries entries(const CountMap& counts) {
    Entries present;
    // The index is the perimeter itself. Dropping the zeros lets a map of 1500001 slots be
    // compared with a handful of pairs.
    for (std::size_t perimeter = 0; perimeter < counts.size(); ++perimeter)
        if (counts[perimeter] != 0) present.emplace(static_cast<std::int64_t>(perimeter), counts[perimeter]);
    return present;
}

}  // namespace

// 866^2 = 749956 is the last square not above 750000.
TEST(LargestM, FloorOfTheRootOfHalfTheLimit) { EXPECT_EQ(largestM(), 866); }

TEST(EmptyCountMap, EveryPerimeterUpToTheLimitWithoutATriangle) {
    const CountMap counts = emptyCountMap();
    // One slot more than the limit, so that 1500000 is a valid index.
    EXPECT_EQ(counts.size(), 1500001u);
    EXPECT_EQ(entries(counts), Entries{});
}

TEST(OppositeParityCoprimes, CoprimeAndOfOppositeParity) {
    using Ns = std::vector<std::int64_t>;
    EXPECT_EQ(oppositeParityCoprimes(2), Ns{1});
    EXPECT_EQ(oppositeParityCoprimes(3), Ns{2});
    EXPECT_EQ(oppositeParityCoprimes(8), (Ns{1, 3, 5, 7}));
    EXPECT_EQ(oppositeParityCoprimes(9), (Ns{2, 4, 8}));
    // The even numbers 6, 10 and 12 are missing because they share 3 or 5 with 15.
    EXPECT_EQ(oppositeParityCoprimes(15), (Ns{2, 4, 8, 14}));
}

TEST(BumpPerimeterCount, CountsFromZeroAndAddsOne) {
    // The perimeter is the product of the first two arguments: 12 * 2 here and 24 * 1 next reach
    // the same slot.
    CountMap counts = bumpPerimeterCount(12, 2, emptyCountMap());
    EXPECT_EQ(entries(counts), (Entries{{24, 1}}));
    counts = bumpPerimeterCount(24, 1, std::move(counts));
    counts = bumpPerimeterCount(30, 1, std::move(counts));
    counts = bumpPerimeterCount(12, 125000, std::move(counts));
    EXPECT_EQ(entries(counts), (Entries{{24, 2}, {30, 1}, {1500000, 1}}));
}

TEST(AddPerimeterMultiples, EveryMultipleUpToTheLimit) {
    const Entries present = entries(addPerimeterMultiples(2, 1, emptyCountMap()));
    EXPECT_EQ(present.size(), 125000u);
    EXPECT_EQ(present.begin()->first, 12);
    EXPECT_EQ(present.rbegin()->first, 1500000);
    for (const auto& [perimeter, count] : present) {
        EXPECT_EQ(perimeter % 12, 0) << perimeter;
        EXPECT_EQ(count, 1) << perimeter;
    }
}

TEST(AddPerimetersForM, TheLastMsReachTheLimitOnceOrNotAtAll) {
    // n = 2 gives 2 * 865 * 867 = 1499910; n = 4 would give 1503370, past the limit.
    EXPECT_EQ(entries(addPerimetersForM(865, emptyCountMap())), (Entries{{1499910, 1}}));
    // Even the smallest n, 1, gives 2 * 866 * 867 = 1501644.
    EXPECT_EQ(entries(addPerimetersForM(866, emptyCountMap())), Entries{});
    CountMap start = emptyCountMap();
    // A count already present must be added to, not overwritten: 4 becomes 5.
    start[30] = 4;
    const Entries present = entries(addPerimetersForM(3, std::move(start)));  // only n = 2: perimeter 30
    EXPECT_EQ(present.size(), 50000u);
    EXPECT_EQ(present.at(30), 5);
    EXPECT_EQ(present.at(60), 1);
    EXPECT_EQ(present.at(1500000), 1);
}

TEST(PerimeterCounts, CountsOfKnownPerimeters) {
    const Entries present = entries(perimeterCounts());
    EXPECT_EQ(present.size(), 355571u);
    EXPECT_EQ(present.begin()->first, 12);
    EXPECT_EQ(present.rbegin()->first, 1500000);
    EXPECT_EQ(present.at(12), 1);       // 3-4-5
    EXPECT_EQ(present.at(120), 3);      // 30-40-50, 20-48-52, 24-45-51
    EXPECT_EQ(present.at(1500000), 6);  // reached as a multiple only
    EXPECT_FALSE(present.contains(14));  // no right triangle has perimeter 14
    // Perimeters up to 48 come only from primitive perimeters up to 48, so
    // they are counted as under a limit of 48: 12, 24, 30, 36, 40 and 48, once each.
    const Entries upTo48(present.begin(), present.upper_bound(48));
    EXPECT_EQ(upTo48, (Entries{{12, 1}, {24, 1}, {30, 1}, {36, 1}, {40, 1}, {48, 1}}));
}

// Of the 355571 perimeters that have a triangle, these have exactly one.
TEST(SinglyFormedPerimeters, CountsThePerimetersOfOneTriangle) { EXPECT_EQ(singlyFormedPerimeters(), 161667); }
