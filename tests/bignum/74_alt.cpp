// The helpers of 74_alt: digit factorials and the chain walk.
#define main program_main
#include "bignum/74_alt.cpp"
#undef main

#include <gtest/gtest.h>

#include "tests/bignum/framed.hpp"

TEST(DigitFactorial, TheTable) {
    // The index is the digit. 0! is 1, so every zero in a number still adds one to its digit sum.
    const std::vector<Integer> expected{1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880};
    for (int d = 0; d < 10; ++d) EXPECT_EQ(digitFactorial(d), expected[static_cast<std::size_t>(d)]) << d;
}

TEST(DigitFactorial, OtherValuesHaveNoAlternative) {
    // The program name in front of the message comes from the path given here, without its
    // directory; the position after it belongs to the case analysis that failed.
    const framed::Outcome outcome = framed::run("./74_alt", [] { digitFactorial(-3); });
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "74_alt: 74_alt:(4,20)-(14,15): no alternative of this case analysis matches the value"
              " (its patterns are not exhaustive)\n\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THROW(digitFactorial(10), Failure);
    EXPECT_THROW(digitFactorial(pow(2, 64) + 3), Failure);  // its low 64 bits are 3
}

TEST(DigitFactorialSum, Steps) {
    const std::vector<std::pair<Integer, Integer>> steps = {
        {145, 145}, {40585, 40585}, {169, 363601}, {1454, 169}, {872, 45362}, {1000000, 7}, {0, 1},
        {pow(10, 30), 31},  // thirty zeros and a one
    };
    for (const auto& [n, next] : steps) EXPECT_EQ(digitFactorialSum(n), next) << n.toString();
}

TEST(WalkChain, LengthsFromAccOne) {
    // 3 -> 6 -> 720 -> 5043 -> 151 -> 122 -> 5 -> 120 -> 4 -> 24 -> 26 -> 722
    // -> 5044 -> 169: thirteen terms before the loop of three.
    const std::vector<std::pair<Integer, Integer>> lengths = {{69, 5}, {78, 4}, {540, 2}, {3, 16}};
    for (const auto& [n, length] : lengths) EXPECT_EQ(walkChain(n, 1), length) << n.toString();
    // The second argument is the count so far, the start included. Beginning at 10 instead of 1
    // adds nine: 5 + 9 = 14.
    EXPECT_EQ(walkChain(69, 10), 14);
    // A one, 24 zeros, 5 and 4: the next term is 1 + 24 + 120 + 24 = 169.
    EXPECT_EQ(walkChain(pow(10, 26) + 54, 1), 4);
}

// 5414 gives 120 + 24 + 1 + 24 = 169, so the loop is entered at once: 5414, 169, 363601, 1454.
TEST(WalkChain, AStartWhoseNextTermIs169HasFourTerms) {
    EXPECT_EQ(digitFactorialSum(5414), 169);
    EXPECT_EQ(walkChain(5414, 1), 4);
}
