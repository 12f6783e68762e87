#define main program_main
#include "fixed/49.cpp"
#undef main

#include <gtest/gtest.h>

namespace {

TEST(ArePermutations, SameDigitsInAnyOrder) {
    EXPECT_TRUE(arePermutations(1487, 4817, 8147));
    EXPECT_TRUE(arePermutations(1487, 4817, 8174));  // the same digits, not in sequence
    EXPECT_TRUE(arePermutations(2969, 6299, 9629));
    EXPECT_TRUE(arePermutations(1111, 1111, 1111));
}

TEST(ArePermutations, AnyDigitOutOfPlace) {
    EXPECT_FALSE(arePermutations(1234, 1243, 1235));  // third differs
    EXPECT_FALSE(arePermutations(1235, 1234, 1243));  // first differs
    EXPECT_FALSE(arePermutations(1234, 1235, 1243));  // second differs
    EXPECT_FALSE(arePermutations(1122, 1112, 1222));  // same digit set, other counts
}

TEST(ArePermutations, OnlyTheLastFourDigitsCount) {
    EXPECT_TRUE(arePermutations(91487, 4817, 8147));
    EXPECT_TRUE(arePermutations(123, 3021, 1302));  // 123 reads as 0123
}

}  // namespace
