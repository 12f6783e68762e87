// Checks the count of ways to write 71 as a sum of primes. A table has a row for each total, which
// maps each largest prime part to its count; the entry for p in row n sums the counts up to p in
// row n - p. Rows 0 and 1 are the starting points: the empty sum counts once, while no primes add
// up to 1.
#define main program_main
#include "bignum/77.cpp"
#undef main

#include <gtest/gtest.h>

#include "tests/bignum/framed.hpp"

TEST(SumPrimeCountsUpTo, SumsTheCountsOfPartsUpToTheBound) {
    const Row row{{2, 0}, {3, 2}, {5, 2}, {7, 1}, {11, 1}};
    EXPECT_EQ(sumPrimeCountsUpTo(2, row), 0);
    // A bound between primes takes the parts below it: 0 for 2 and 2 for 3.
    EXPECT_EQ(sumPrimeCountsUpTo(4, row), 2);
    EXPECT_EQ(sumPrimeCountsUpTo(7, row), 5);
    EXPECT_EQ(sumPrimeCountsUpTo(71, row), 6);
    EXPECT_EQ(sumPrimeCountsUpTo(2, Row{{1, 0}}), 0);
}

TEST(PrimePartitionRows, RowsByLargestPrimePart) {
    const Table table = primePartitionRows();
    EXPECT_EQ(table.size(), 72u);
    EXPECT_EQ(table.at(0), (Row{{0, 1}}));
    EXPECT_EQ(table.at(1), (Row{{1, 0}}));
    EXPECT_EQ(table.at(2), (Row{{2, 1}}));
    // The part 2 leaves 1, whose row sums to 0.
    EXPECT_EQ(table.at(3), (Row{{2, 0}, {3, 1}}));  // the count 0 is stored
    EXPECT_EQ(table.at(4), (Row{{2, 1}, {3, 0}}));
    EXPECT_EQ(table.at(5), (Row{{2, 0}, {3, 1}, {5, 1}}));
    // The part 5 leaves 5, and row 5 up to 5 holds 0 + 1 + 1 = 2.
    EXPECT_EQ(table.at(10), (Row{{2, 1}, {3, 1}, {5, 2}, {7, 1}}));
    EXPECT_EQ(table.at(11), (Row{{2, 0}, {3, 2}, {5, 2}, {7, 1}, {11, 1}}));
    const Row expected71{{2, 0},   {3, 12},  {5, 84},  {7, 301}, {11, 531}, {13, 785}, {17, 785},
                         {19, 807}, {23, 626}, {29, 364}, {31, 301}, {37, 157}, {41, 98}, {43, 77},
                         {47, 46},  {53, 19},  {59, 7},   {61, 5},   {67, 1},   {71, 1}};
    EXPECT_EQ(table.at(71), expected71);
}

// The sum of all counts in row 71, including the 1 for 71 standing alone.
TEST(PrimeSummationCount, AllPrimeSumsOfSeventyOne) { EXPECT_EQ(primeSummationCount(), 5007); }

TEST(RowLookups, AMissingRowIsTheUndefinedValueOfItsCallSite) {
    // Row 3 looks up row 1 for the part 2.
    const framed::Outcome outcome = framed::run("bin/77", [] { addPrimePartitionRow(3, {{0, {{0, 1}}}}); });
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "77: the undefined value was evaluated\ncall stack:\n"
              "  undefinedValue, called at 77:11:40 in module 77 of package puzzles\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST(RowLookups, TheFinalRowHasItsOwnCallSite) {
    // The row for the final sum is looked up at another place than the rows used while building,
    // so the reported position differs from the one above.
    const framed::Outcome outcome =
        framed::run("77", [] { printLine(show(sumPrimeCountsUpTo(71, undefinedFinalRow()))); });
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "77: the undefined value was evaluated\ncall stack:\n"
              "  undefinedValue, called at 77:26:44 in module 77 of package puzzles\n");
    EXPECT_EQ(outcome.status, 1);
}
