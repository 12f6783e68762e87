#define main program_main
#include "fixed/17.cpp"
#undef main

#include <gtest/gtest.h>

TEST(LetterCounts, CompositesFollowTheBaseWords) {
    assign_base_nums();
    assign_composite_nums();
    EXPECT_EQ(nums[0], 0);
    EXPECT_EQ(nums[21], 9);     // twenty-one
    EXPECT_EQ(nums[99], 10);    // ninety-nine
    EXPECT_EQ(nums[100], 10);   // one hundred
    EXPECT_EQ(nums[115], 20);   // one hundred and fifteen
    EXPECT_EQ(nums[342], 23);   // three hundred and forty-two
    EXPECT_EQ(nums[999], 24);   // nine hundred and ninety-nine
    EXPECT_EQ(nums[1000], 11);  // one thousand
}
