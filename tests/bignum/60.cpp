// Checks the divisor scan and the candidate list of bignum/60.cpp against known values. The
// program is included as source with its main renamed, so that its functions can be called here
// without its entry point clashing with the test runner's.
#define main program_main
#include "bignum/60.cpp"
#undef main

#include <gtest/gtest.h>

namespace {

// Every divisor that the scan yields, to its end.
std::vector<Integer> allSmallDivisors(const Integer& n) {
    std::vector<Integer> divisors;
    SmallDivisors scan = smallDivisors(n);
    while (const std::optional<Integer> d = scan.next()) divisors.push_back(*d);
    return divisors;
}

}  // namespace

TEST(SmallDivisors, EmptyForOneTwoThreeAndPrimes) {
    // 0 is divisible by every candidate, yet it yields nothing: the square bound already shuts out
    // 2, as 2 * 2 > 0.
    for (const int n : {0, 1, 2, 3, 5, 7, 97, 9973}) EXPECT_TRUE(allSmallDivisors(n).empty()) << n;
}

TEST(SmallDivisors, SquareBoundAdmitsEquality) {
    EXPECT_EQ(allSmallDivisors(4), std::vector<Integer>{2});
    EXPECT_EQ(allSmallDivisors(9), std::vector<Integer>{3});
    EXPECT_EQ(allSmallDivisors(25), std::vector<Integer>{5});
    EXPECT_EQ(allSmallDivisors(49), std::vector<Integer>{7});
}

TEST(SmallDivisors, AscendingUpToTheSquareRoot) {
    EXPECT_EQ(allSmallDivisors(36), (std::vector<Integer>{2, 3, 4, 6}));
    EXPECT_EQ(allSmallDivisors(10000), (std::vector<Integer>{2, 4, 5, 8, 10, 16, 20, 25, 40, 50,
                                                             80, 100}));
}

TEST(PrimeCandidates, OneThenThePrimesToTenThousand) {
    const std::vector<Integer> candidates = primeCandidates();
    // The 1229 primes below 10000 and the leading 1.
    ASSERT_EQ(candidates.size(), 1230u);
    EXPECT_EQ(candidates[0], 1);
    EXPECT_EQ(candidates[1], 2);
    EXPECT_EQ(candidates[2], 3);
    EXPECT_EQ(candidates[3], 5);
    EXPECT_EQ(candidates.back(), 9973);
}
