// Checks the search for six four-digit figurate numbers in which the last two digits of each begin
// the next and those of the sixth begin the first. The tests go from the link rule through the
// number lists to whole cycles, which the search hands to a callback. Renaming main lets the
// program's source be included beside the test runner's entry point.
#define main program_main
#include "bignum/61.cpp"
#undef main

#include <gtest/gtest.h>

TEST(Linked, LastTwoDigitsBeginTheNext) {
    EXPECT_TRUE(linked(8128, 2882));
    EXPECT_TRUE(linked(2882, 8256));
    EXPECT_TRUE(linked(1281, 8128));
    EXPECT_FALSE(linked(8128, 8128));
    EXPECT_FALSE(linked(8128, 2288));
}

TEST(Linked, NotSymmetric) {
    EXPECT_TRUE(linked(8128, 2882));
    EXPECT_FALSE(linked(2882, 8128));
}

TEST(Linked, ComparesTextNotValues) {
    // No decimal text begins with "0", so a third digit 0 has no successor.
    EXPECT_FALSE(linked(1001, 1));
    EXPECT_FALSE(linked(1001, 100));
    EXPECT_FALSE(linked(1001, 1001));
    // The remainder after two characters may be shorter or longer than two.
    EXPECT_TRUE(linked(123, 3));
    EXPECT_FALSE(linked(123, 34));  // "3" against "34"
    EXPECT_FALSE(linked(123, 43));
    EXPECT_FALSE(linked(10000, 1000));  // "000" against "10"
    EXPECT_FALSE(linked(12, 5));        // nothing left against "5"
    EXPECT_TRUE(linked(-123, 2345));    // the sign is one of the two characters
}

TEST(Figurates, FourDigitMembersOfEachFamily) {
    const std::vector<const std::vector<std::int64_t>*> lists = {
        &triangleNumbers, &squareNumbers, &pentagonalNumbers,
        &hexagonalNumbers, &heptagonalNumbers, &octagonalNumbers};
    const std::vector<std::size_t> sizes = {96, 68, 56, 48, 43, 40};
    const std::vector<std::int64_t> firsts = {1035, 1024, 1001, 1035, 1071, 1045};
    const std::vector<std::int64_t> lasts = {9870, 9801, 9801, 9730, 9828, 9976};
    // The four tables run in parallel. The triangle numbers, for instance, go from index 45 (1035)
    // to index 140 (9870), which makes 96.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(lists[i]->size(), sizes[i]) << i;
        EXPECT_EQ(lists[i]->front(), firsts[i]) << i;
        EXPECT_EQ(lists[i]->back(), lasts[i]) << i;
    }
}

TEST(Figurates, HalvesRoundToEven) {
    const std::vector<std::int64_t> values =
        figurates(1, 4, [](double n) { return n + 0.5; });  // 1.5, 2.5, 3.5, 4.5
    // Rounding halves upward would give 2, 3, 4, 5 instead.
    EXPECT_EQ(values, (std::vector<std::int64_t>{2, 2, 4, 4}));
}

TEST(Cycles, FirstCycleAndItsSum) {
    const Cycle cycle = firstCycle();
    EXPECT_EQ(cycle, (Cycle{1281, 8128, 2882, 8256, 5625, 2512}));
    EXPECT_EQ(cycleSum(cycle), 28684);
}

TEST(Cycles, OnlyOneCycleStartsOctagonal) {
    std::vector<Cycle> found;
    cycles([&found](const Cycle& cycle) {
        found.push_back(cycle);
        return true;
    });
    // Any of the six members could open the same loop; with the octagonal 1281 fixed in front it
    // appears once.
    EXPECT_EQ(found, (std::vector<Cycle>{{1281, 8128, 2882, 8256, 5625, 2512}}));
}

TEST(Cycles, StartsNeedNotBeOctagonal) {
    // 8128 is hexagonal; numbers shared by two families may come from either list.
    std::vector<Cycle> found;
    cyclesFrom({8128}, [&found](const Cycle& cycle) {
        found.push_back(cycle);
        return true;
    });
    // The start stands in the octagonal place; 2850, 5050, 5017, 1782 and 8281 are the hexagonal,
    // triangular, pentagonal, heptagonal and square members.
    EXPECT_EQ(found, (std::vector<Cycle>{{8128, 2850, 5050, 5017, 1782, 8281}}));
}

TEST(Cycles, NoStartsNoCycle) {
    bool any = false;
    // The comma expression records the call before it returns false.
    cyclesFrom({}, [&any](const Cycle&) { return any = true, false; });
    EXPECT_FALSE(any);
}
