// Checks the count of partitions of 100 into at least two parts. The table has a row for each
// total, and a row maps each largest part to its number of partitions. The entry for part p in row
// n sums the counts up to p in row n - p, so a row needs the earlier ones, down to row 0 with its
// single empty partition.
#define main program_main
#include "bignum/76.cpp"
#undef main

#include <gtest/gtest.h>

#include "tests/bignum/framed.hpp"

TEST(SumCountsUpTo, SumsTheCountsOfPartsUpToTheBound) {
    const Row row{{1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 1}};
    EXPECT_EQ(sumCountsUpTo(0, row), 0);
    EXPECT_EQ(sumCountsUpTo(1, row), 1);
    EXPECT_EQ(sumCountsUpTo(3, row), 5);
    EXPECT_EQ(sumCountsUpTo(5, row), 7);
    EXPECT_EQ(sumCountsUpTo(100, row), 7);
    // The key 0 of row 0 is within any bound from 0 up, which gives the part n in row n its count
    // of 1.
    EXPECT_EQ(sumCountsUpTo(0, Row{{0, 1}}), 1);
}

TEST(PartitionRows, RowsByLargestPart) {
    const Table table = partitionRows();
    EXPECT_EQ(table.size(), 101u);
    EXPECT_EQ(table.at(0), (Row{{0, 1}}));
    EXPECT_EQ(table.at(1), (Row{{1, 1}}));
    EXPECT_EQ(table.at(5), (Row{{1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 1}}));
    const Row& last = table.at(100);
    EXPECT_EQ(last.size(), 100u);
    EXPECT_EQ(last.at(1), 1);
    EXPECT_EQ(last.at(2), 50);  // 2 + a partition of 98 into 1s and 2s
    EXPECT_EQ(last.at(51), 173525);  // 51 + any partition of 49
    EXPECT_EQ(last.at(100), 1);
}

TEST(SummationCount, PartitionsOfAHundredLessOne) { EXPECT_EQ(summationCount(), 190569291); }

TEST(AddPartitionRow, LooksUpEveryEarlierRow) {
    // Part 1 takes its count from row 1 and part 2 from row 0, one each.
    const Table table = addPartitionRow(2, {{0, {{0, 1}}}, {1, {{1, 1}}}});
    EXPECT_EQ(table.at(2), (Row{{1, 1}, {2, 1}}));
}

TEST(RowLookups, AMissingRowIsTheUndefinedValueOfItsCallSite) {
    // Row 3 needs rows 2 and 1 for the parts 1 and 2, but only row 0 is there.
    const framed::Outcome outcome = framed::run("bin/76", [] { addPartitionRow(3, {{0, {{0, 1}}}}); });
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "76: the undefined value was evaluated\ncall stack:\n"
              "  undefinedValue, called at 76:10:40 in module 76 of package puzzles\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST(RowLookups, TheFinalRowHasItsOwnCallSite) {
    // The sum is evaluated before printLine is entered, so the failure leaves standard output
    // empty.
    const framed::Outcome outcome = framed::run("76", [] { printLine(show(sumCountsUpTo(100, undefinedFinalRow()))); });
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "76: the undefined value was evaluated\ncall stack:\n"
              "  undefinedValue, called at 76:25:52 in module 76 of package puzzles\n");
    EXPECT_EQ(outcome.status, 1);
}
