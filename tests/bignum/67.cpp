// Checks the maximum path sum of a number triangle, worked out from the top down, together with
// its parser. Each row is added to the best sums so far, and the largest entry of the last result
// is the answer. main is renamed for the include.
#define main program_main
#include "bignum/67.cpp"
#undef main

#include <gtest/gtest.h>

TEST(MergeTriangleRow, FourRowExample) {
    EXPECT_EQ(mergeTriangleRow({3}, {7, 4}), (Row{10, 7}));
    // With a 0 at each end of the sums, every entry takes the larger neighbour above: 2 + max(0,
    // 10), 4 + max(10, 7), 6 + max(7, 0).
    EXPECT_EQ(mergeTriangleRow({10, 7}, {2, 4, 6}), (Row{12, 14, 13}));
    EXPECT_EQ(mergeTriangleRow({12, 14, 13}, {8, 5, 9, 3}), (Row{20, 19, 23, 16}));
}

TEST(MergeTriangleRow, RowLongerThanAbovePlusOneIsCut) {
    EXPECT_EQ(mergeTriangleRow({1}, {2, 3, 4}), (Row{3, 4}));
}

TEST(MergeTriangleRow, ShorterRowDropsTheRestOfBest) {
    EXPECT_EQ(mergeTriangleRow({4, 9, 2}, {1, 1}), (Row{5, 10}));
}

TEST(MergeTriangleRow, EmptyRowsAndGrowingAgain) {
    EXPECT_EQ(mergeTriangleRow({5}, {}), Row{});
    EXPECT_EQ(mergeTriangleRow({}, {1, 2}), Row{1});
    EXPECT_EQ(mergeTriangleRow({1}, {3, 4, 5}), (Row{4, 5}));
}

TEST(MergeTriangleRow, ZeroAtEachEndTakesPart) {
    EXPECT_EQ(mergeTriangleRow({-5}, {-1, -2}), (Row{-1, -2}));
}

TEST(ParseTriangle, LinesAndWords) {
    EXPECT_EQ(parseTriangle(U"3\n7 4\r\n2\u00A04\u30006"), (std::vector<Row>{{3}, {7, 4}, {2, 4, 6}}));
    EXPECT_EQ(parseTriangle(U"1\n\n \n"), (std::vector<Row>{{}, {}, {}}));
    EXPECT_EQ(parseTriangle(U""), std::vector<Row>{});
}

TEST(ParseTriangle, KeepsOnlyEntriesThatReachTheLastRow) {
    EXPECT_EQ(parseTriangle(U"1\n2 3 x\n"), (std::vector<Row>{{1}, {2, 3}}));
    EXPECT_EQ(parseTriangle(U"1\n2 x\n3\n"), (std::vector<Row>{{1}, {2}, {3}}));
    EXPECT_EQ(parseTriangle(U"x\n\n1 2\n"), (std::vector<Row>{{}, {}, {1}}));
    // The last row is empty, so no entry reaches it and the x is dropped instead of failing.
    EXPECT_EQ(parseTriangle(U"1\nx 2\n3\n\n"), (std::vector<Row>{{}, {}, {}, {}}));
}

TEST(ParseTriangle, MalformedWordThatReachesTheLastRowFails) {
    EXPECT_THROW(parseTriangle(U"1\nx 2\n3\n"), Failure);
}

TEST(BestPathSum, LargestEntryOfTheLastBestSumRow) {
    EXPECT_EQ(bestPathSum(U"3\n7 4\n2 4 6\n8 5 9 3\n"), 23);
    // The empty row discards the 5 above it; the sums restart as 1, then become 3 + 1 and 4 + 1.
    EXPECT_EQ(bestPathSum(U"5\n\n1 2\n3 4 5\n"), 5);
}
