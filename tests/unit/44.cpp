// Checks pentagonal numbers P(k) = k(3k - 1)/2 both ways: isPentagonal tests a value,
// pentagonalize computes one. They share the global pentagonalTable, where 1 means yes, -1 no and
// 0 not yet answered; pentagonals keeps computed values by k. Both tables serve indices below 3000
// and keep their contents from one call to the next.
#define main program_main
#include "fixed/44.cpp"
#undef main

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

long pentagonal(long k) { return k * (3 * k - 1) / 2; }

}  // namespace

TEST(IsPentagonal, AgreesWithTheSequenceInAndBeyondTheMemo) {
    // The expected answers come from the forward formula, so they do not rest on any way of
    // inverting it.
    std::vector<bool> expected(200001, false);
    for (long k = 1; pentagonal(k) <= 200000; ++k) expected[pentagonal(k)] = true;
    for (int x = 0; x <= 200000; ++x) ASSERT_EQ(isPentagonal(x), expected[x]) << x;
    // Answered again, now from the memo below 3000.
    for (int x = 0; x < 3000; ++x) ASSERT_EQ(isPentagonal(x), expected[x]) << x;
}

TEST(IsPentagonal, RecordsItsAnswersBelowTheBound) {
    EXPECT_FALSE(isPentagonal(36));
    EXPECT_EQ(pentagonalTable[36], -1);
    EXPECT_TRUE(isPentagonal(2882));  // P(44)
    EXPECT_EQ(pentagonalTable[2882], 1);
    EXPECT_TRUE(isPentagonal(3015));  // P(45), beyond the table
}

TEST(IsPentagonal, ZeroAndNegativeNumbersAreNot) {
    EXPECT_FALSE(isPentagonal(0));
    EXPECT_FALSE(isPentagonal(-1));
    EXPECT_FALSE(isPentagonal(-2999));
    EXPECT_FALSE(isPentagonal(INT_MIN));
}

TEST(IsPentagonal, LargeNumbersNeedA64BitSquare) {
    // x is pentagonal when 24x + 1 is the square of some 6k - 1; here that is 51538534441 =
    // 227021^2, far beyond an int.
    EXPECT_TRUE(isPentagonal(2147438935));  // P(37837), the largest int
    EXPECT_FALSE(isPentagonal(2147438936));
    EXPECT_FALSE(isPentagonal(2147438934));
    EXPECT_FALSE(isPentagonal(INT_MAX));
    EXPECT_TRUE(isPentagonal(7042750 + 1560090));  // the sum of the pair found
}

TEST(Pentagonalize, MemoisesBelowTheBound) {
    EXPECT_EQ(pentagonalize(5), 35);
    EXPECT_EQ(pentagonals[5], 35);
    EXPECT_EQ(pentagonalTable[35], 1);
    EXPECT_EQ(pentagonalize(2999), 13489502);
    EXPECT_EQ(pentagonals[2999], 13489502);
    EXPECT_EQ(pentagonalize(1), 1);
}

TEST(Pentagonalize, BeyondTheBoundTouchesNoTable) {
    EXPECT_EQ(pentagonalize(3000), 13498500);
    EXPECT_EQ(pentagonalize(37837), 2147438935);
    EXPECT_EQ(pentagonalize(0), 0);
    EXPECT_FALSE(isPentagonal(0));
    EXPECT_EQ(pentagonalize(-1), 2);  // a generalised pentagonal number, not a pentagonal one
    // The 0 shows that pentagonalize(-1) recorded no answer for 2; this must come before the next
    // call, which may record -1.
    EXPECT_EQ(pentagonalTable[2], 0);
    EXPECT_FALSE(isPentagonal(2));
    EXPECT_EQ(pentagonalize(-37837), 2147476772);
}

TEST(Pentagonalize, ValuesBeyondIntAreRefused) {
    // P(37838) is 2147552447, just above INT_MAX, which is 2147483647.
    EXPECT_THROW(pentagonalize(37838), std::overflow_error);
    EXPECT_THROW(pentagonalize(-37838), std::overflow_error);
    EXPECT_THROW(pentagonalize(INT_MAX), std::overflow_error);
    EXPECT_THROW(pentagonalize(INT_MIN), std::overflow_error);
}
