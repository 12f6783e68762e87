#define main program_main
#include "fixed/55.cpp"
#undef main

#include <gtest/gtest.h>

TEST(Reverse, DecimalDigitsReversed) {
    EXPECT_EQ(reverse(123), 321);
    EXPECT_EQ(reverse(1200), 21);
    EXPECT_EQ(reverse(7), 7);
    EXPECT_EQ(reverse(0), 0);
    EXPECT_EQ(reverse(-42), 0);
    EXPECT_EQ(reverse(9223372036854775807L), 7085774586302733229L);
}

TEST(Reverse, ReversalBeyondLongRangeWraps) {
    // 9876543210987654321 exceeds the range of long; it wraps modulo 2^64.
    EXPECT_EQ(reverse(1234567890123456789L), static_cast<long>(9876543210987654321UL));
    EXPECT_FALSE(isPalindrome(1234567890123456789L));
}

TEST(IsPalindrome, ComparesWithReversal) {
    EXPECT_TRUE(isPalindrome(4884));
    EXPECT_TRUE(isPalindrome(0));
    EXPECT_FALSE(isPalindrome(4883));
    EXPECT_FALSE(isPalindrome(-1));
    EXPECT_TRUE(isPalindrome(1000000000000000001L));
}

TEST(IsLychrel, FiftyStepsWithoutPalindrome) {
    EXPECT_TRUE(isLychrel(196));
    EXPECT_TRUE(isLychrel(4994));  // a palindrome itself, but no sum is one
    EXPECT_FALSE(isLychrel(89));   // reaches one at step 24
    EXPECT_FALSE(isLychrel(47));   // 47 + 74 = 121
    EXPECT_FALSE(isLychrel(11));   // the start is not tested, 22 is
    EXPECT_FALSE(isLychrel(10));   // 10 + 1 = 11
}
