// Checks the digit-permutation test, the list of cubes and the first group of five cubes that
// permute one another. The permutation test works on decimal texts and counts each character, so
// signs and lengths matter and the size of the numbers is not bound to 64 bits. main is renamed
// for the include so that the test runner keeps the entry point.
#define main program_main
#include "bignum/62.cpp"
#undef main

#include <gtest/gtest.h>

TEST(IsDigitPermutation, SameDigitsEquallyOften) {
    EXPECT_TRUE(isDigitPermutation(41063625, 56623104));  // 345^3 and 384^3
    EXPECT_TRUE(isDigitPermutation(127035954683, 589323567104));
    EXPECT_TRUE(isDigitPermutation(8000, 8000));  // a number with itself
    EXPECT_TRUE(isDigitPermutation(0, 0));
    EXPECT_FALSE(isDigitPermutation(41063625, 41063626));
}

TEST(IsDigitPermutation, BothDifferencesMustBeEmpty) {
    // "12" less "112" leaves nothing, but "112" less "12" leaves "1".
    EXPECT_FALSE(isDigitPermutation(12, 112));
    EXPECT_FALSE(isDigitPermutation(112, 12));
    // Both numbers use just 1 and 2, so comparing sets of digits would accept the pair.
    EXPECT_FALSE(isDigitPermutation(1122, 1112));  // same digits, different counts
    EXPECT_FALSE(isDigitPermutation(10, 1));        // leading zeros are not written
}

TEST(IsDigitPermutation, DifferentLengthsNeverMatch) {
    EXPECT_FALSE(isDigitPermutation(99999999999, 999999999999));  // 11 against 12 digits
}

TEST(IsDigitPermutation, SignIsACharacterOfTheText) {
    EXPECT_TRUE(isDigitPermutation(-12, -21));
    EXPECT_FALSE(isDigitPermutation(-12, 21));
    EXPECT_FALSE(isDigitPermutation(12, -21));
}

TEST(IsDigitPermutation, BeyondSixtyFourBits) {
    EXPECT_TRUE(isDigitPermutation(pow(10, 30) + 2, pow(10, 30) * 2 + 1));
    EXPECT_FALSE(isDigitPermutation(pow(10, 30) + 2, pow(10, 29) * 2 + 1));  // one zero short
}

TEST(Cubes, FromFortyOneFortyTwoToNineNineNineNine) {
    const std::vector<Integer>& all = cubes();
    // One cube for each root: 9999 - 4142 + 1 = 5858.
    ASSERT_EQ(all.size(), 5858u);
    // Starting from Integer keeps the product out of 32-bit int, which 4142^3, about 7.1 * 10^10,
    // would overflow.
    EXPECT_EQ(all.front(), Integer(4142) * 4142 * 4142);
    EXPECT_EQ(all.front().toString().size(), 11u);
    EXPECT_EQ(all.back(), Integer(9999) * 9999 * 9999);
    EXPECT_EQ(&all, &cubes());  // built once and shared
}

TEST(PermutedCubes, FirstResultIsFiveIncreasingPermutations) {
    const PermutedCubes result = firstPermutedCubes();
    EXPECT_EQ(result, (PermutedCubes{Integer(5027) * 5027 * 5027, Integer(7061) * 7061 * 7061,
                                     Integer(7202) * 7202 * 7202, Integer(8288) * 8288 * 8288,
                                     Integer(8384) * 8384 * 8384}));
}
