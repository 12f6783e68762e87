// Checks the conversion of numbers to decimal and binary text and the palindrome test on such
// text, which has to ignore the zeros that the binary form is padded with.
#define main program_main
#include "fixed/36.cpp"
#undef main

#include <gtest/gtest.h>

TEST(IntToDecimalString, DecimalDigits) {
    EXPECT_EQ(intToDecimalString(1), "1");
    EXPECT_EQ(intToDecimalString(10), "10");
    EXPECT_EQ(intToDecimalString(999999), "999999");
    EXPECT_EQ(intToDecimalString(1000000), "1000000");
}

// Each hex digit becomes four bits, so the length is a multiple of four: 33 is 0x21 and gives 0010
// 0001.
TEST(IntToBinaryString, FourCharactersPerHexDigit) {
    EXPECT_EQ(intToBinaryString(1), "0001");
    EXPECT_EQ(intToBinaryString(5), "0101");
    EXPECT_EQ(intToBinaryString(15), "1111");
    EXPECT_EQ(intToBinaryString(16), "00010000");
    EXPECT_EQ(intToBinaryString(33), "00100001");
    EXPECT_EQ(intToBinaryString(0xabcdef), "101010111100110111101111");
    EXPECT_EQ(intToBinaryString(2147483647), "01111111111111111111111111111111");
}

TEST(IsPalindrome, LeadingZerosAreSkipped) {
    EXPECT_FALSE(isPalindrome("0110"));  // 110 is no palindrome
    // Without its padding this is 101, the binary form of 5.
    EXPECT_TRUE(isPalindrome("0101"));
    EXPECT_TRUE(isPalindrome("00100001"));
    EXPECT_TRUE(isPalindrome("1001"));
    EXPECT_FALSE(isPalindrome("0010"));
    EXPECT_FALSE(isPalindrome("10"));
    EXPECT_TRUE(isPalindrome("585585"));
    EXPECT_FALSE(isPalindrome("585586"));
}

TEST(IsPalindrome, DegenerateTexts) {
    EXPECT_TRUE(isPalindrome(""));
    // Skipping the zeros leaves nothing, which counts as a palindrome like the empty text.
    EXPECT_TRUE(isPalindrome("0000"));
    EXPECT_TRUE(isPalindrome("0001"));
}
