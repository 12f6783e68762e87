// The helpers of 74: digit factorials, chain lengths and the memo map.
#define main program_main
#include "bignum/74.cpp"
#undef main

#include <gtest/gtest.h>

#include "ordered_map.hpp"
#include "tests/bignum/framed.hpp"

TEST(DigitFactorial, TheTable) {
    const std::vector<Integer> expected{1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880};
    for (int d = 0; d < 10; ++d) EXPECT_EQ(digitFactorial(d), expected[static_cast<std::size_t>(d)]) << d;
}

TEST(DigitFactorial, OtherValuesHaveNoAlternative) {
    // The failure is raised as an exception; framed::run turns it into standard error text and
    // status 1, with the last component of the path in front. Called directly, as below, the
    // function throws Failure.
    const framed::Outcome outcome = framed::run("/bin/74", [] { digitFactorial(10); });
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "74: 74:(5,20)-(15,15): no alternative of this case analysis matches the value"
              " (its patterns are not exhaustive)\n\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THROW(digitFactorial(-1), Failure);
    EXPECT_THROW(digitFactorial(pow(2, 64) + 3), Failure);  // its low 64 bits are 3
}

TEST(DigitFactorialSum, Steps) {
    // 871 gives 40320 + 5040 + 1 = 45361. The number 0 has one digit, so its sum is 0! = 1 and not
    // an empty sum.
    const std::vector<std::pair<Integer, Integer>> steps = {
        {145, 145},   {40585, 40585}, {169, 363601}, {363601, 1454}, {1454, 169}, {871, 45361},
        {45361, 871}, {872, 45362},   {45362, 872},  {1000000, 7},   {0, 1},      {69, 363600},
        {pow(10, 30), 31},  {pow(10, 25) + 5, 145},  // thirty zeros and a one; 1 + 24 + 120
    };
    for (const auto& [n, next] : steps) EXPECT_EQ(digitFactorialSum(n), next) << n.toString();
}

TEST(ChainLength, LengthsAndTheExtendedMap) {
    // A length counts the distinct terms: 78 -> 45360 -> 871 -> 45361 -> 871 has four.
    const std::vector<std::pair<Integer, Integer>> lengths = {{69, 5}, {78, 4}, {540, 2}, {1, 1}, {169, 3}, {871, 2}};
    for (const auto& [n, length] : lengths) {
        // A fresh map for each start, because chainLength adds what it finds and a later row would
        // otherwise lean on an earlier one.
        ChainLengths map = knownChainLengths();
        EXPECT_EQ(chainLength(n, map), length) << n.toString();
    }

    // 69 -> 363600 -> 1454 -> 169 -> 363601 -> 1454: two new numbers.
    ChainLengths map = knownChainLengths();
    EXPECT_EQ(chainLength(69, map), 5);
    EXPECT_EQ(map.size(), knownChainLengths().size() + 2);
    // 1454 is known with length 3, so the numbers before it get one more each on the way back: 4
    // for 363600, then 5 for 69.
    EXPECT_EQ(lookup(map, 363600), std::optional<Integer>(4));
    EXPECT_EQ(lookup(map, 69), std::optional<Integer>(5));
}

TEST(ChainLength, AKnownNumberLeavesTheMapUnchanged) {
    // The first call stores the terms it passes, so 7 is already in the map when it is asked for.
    // Comparing whole maps shows that the lookup neither adds an entry nor alters one.
    ChainLengths map = knownChainLengths();
    const Integer first = chainLength(1000000, map);
    const ChainLengths before = map;
    EXPECT_TRUE(lookup(map, 7).has_value());  // the term after 1000000
    EXPECT_EQ(chainLength(7, map), first - 1);
    EXPECT_EQ(map, before);
}

TEST(ChainLength, NumbersBeyondSixtyFourBits) {
    // 10^26 + 54: a one, 24 zeros, 5 and 4 give 1 + 24 + 120 + 24 = 169.
    ChainLengths map = knownChainLengths();
    const Integer big = pow(10, 26) + 54;
    EXPECT_EQ(chainLength(big, map), 4);
    EXPECT_EQ(lookup(map, big), std::optional<Integer>(4));
    EXPECT_EQ(map.size(), knownChainLengths().size() + 1);
}

// Each member carries the length of its own loop: 1 for a number that maps to itself, 2 for the
// pairs 871, 45361 and 872, 45362, and 3 for 169, 363601, 1454. These entries are where a chain
// stops, as 69 does at 1454.
TEST(KnownChainLengths, TheElevenLoopMembers) {
    EXPECT_EQ(knownChainLengths(),
              (ChainLengths{{1, 1}, {2, 1}, {145, 1}, {169, 3}, {871, 2}, {872, 2}, {1454, 3}, {40585, 1},
                            {45361, 2}, {45362, 2}, {363601, 3}}));
}
