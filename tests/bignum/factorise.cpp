// Factorisation into ascending distinct primes with exponents.
#include "factorise.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// "p^e*q^f..." for comparisons in one line.
template <class Factors>
std::string text(const Factors& factors) {
    std::string result;
    // Factors are written in stored order, so comparing texts also checks that the primes ascend.
    // An empty list gives an empty string.
    for (const PrimePower& factor : factors) {
        if (!result.empty()) result += '*';
        result += factor.prime.toString() + "^" + std::to_string(factor.exponent);
    }
    return result;
}

// A reference that shares no code with factorise. Each p is divided out completely before the
// next, so only primes can still divide n.
std::vector<PrimePower> trialFactors(std::int64_t n) {
    std::vector<PrimePower> factors;
    // The bound shrinks with n. For 12, p = 2 leaves 3, the loop ends because 3 * 3 > 3, and the
    // rest is added as 3^1.
    for (std::int64_t p = 2; p * p <= n; ++p) {
        int exponent = 0;
        for (; n % p == 0; n /= p) ++exponent;
        if (exponent > 0) factors.push_back({Integer(p), exponent});
    }
    // What is left has no divisor up to its root, so it is a prime, larger than those found
    // before.
    if (n > 1) factors.push_back({Integer(n), 1});
    return factors;
}

}  // namespace

TEST(Factorise, SmallNumbers) {
    EXPECT_EQ(text(factorise(2)), "2^1");
    EXPECT_EQ(text(factorise(4)), "2^2");
    EXPECT_EQ(text(factorise(12)), "2^2*3^1");
    EXPECT_EQ(text(factorise(510510)), "2^1*3^1*5^1*7^1*11^1*13^1*17^1");
    EXPECT_EQ(text(factorise(999983)), "999983^1");
    EXPECT_EQ(text(factorise(1000000)), "2^6*5^6");
    EXPECT_EQ(text(factorise(524288)), "2^19");
}

TEST(Factorise, BelowTwoThereAreNoFactors) {
    EXPECT_TRUE(factorise(1).empty());
    EXPECT_TRUE(factorise(0).empty());
    EXPECT_TRUE(factorise(-6).empty());
}

TEST(Factorise, AgreesWithTrialDivisionUpToTwoMillion) {
    // Every number up to 1100000, then every seventh. ASSERT stops at the first mismatch instead
    // of reporting each later one.
    for (std::int64_t n = 2; n <= 2'000'000; n += (n < 1'100'000 ? 1 : 7))
        ASSERT_EQ(text(factorise(n)), text(trialFactors(n))) << n;
}

TEST(Factorise, BeyondTheTable) {
    // The int64_t operand makes the multiplication 64 bits wide; the square is about 1.1 * 10^12,
    // too large for a 32-bit int. 1048573 and 1048583 are the primes on either side of 2^20.
    EXPECT_EQ(text(factorise(std::int64_t{1048573} * 1048573)), "1048573^2");
    EXPECT_EQ(text(factorise(std::int64_t{2} * 1048583)), "2^1*1048583^1");
    EXPECT_EQ(text(factorise(std::int64_t{1000003} * 1000033 * 3)), "3^1*1000003^1*1000033^1");
    EXPECT_EQ(text(factorise(std::int64_t{2147483647})), "2147483647^1");
    EXPECT_EQ(text(factorise(std::int64_t{4294967291} * 3)), "3^1*4294967291^1");
    EXPECT_EQ(text(factorise(std::numeric_limits<std::int64_t>::max())), "7^2*73^1*127^1*337^1*92737^1*649657^1");
    EXPECT_EQ(text(factorise(pow(Integer(2), 62))), "2^62");
}

TEST(Factorise, BeyondSixtyFourBits) {
    EXPECT_EQ(text(factorise(pow(Integer(2), 100))), "2^100");
    EXPECT_EQ(text(factorise(pow(Integer(6), 40) * 7)), "2^40*3^40*7^1");
    EXPECT_EQ(text(factorise(pow(Integer(10), 30) + 1)), "61^1*101^1*3541^1*9901^1*27961^1*4188901^1*39526741^1");
}

TEST(Factorise, MoreThanFifteenPrimesMoveToTheHeap) {
    // 2 * 3 * ... * 53, the product of the first 16 primes, beyond 64 bits.
    Integer primorial = 1;
    for (const int p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53}) primorial *= p;
    const FactorList factors = factorise(primorial);
    ASSERT_EQ(factors.size(), 16u);
    EXPECT_EQ(text(factors), "2^1*3^1*5^1*7^1*11^1*13^1*17^1*19^1*23^1*29^1*31^1*37^1*41^1*43^1*47^1*53^1");
    EXPECT_EQ(factors[15].prime, 53);
    EXPECT_EQ(factors.rbegin()->prime, 53);
    // 59 is a seventeenth distinct prime, and its square must raise the exponent rather than add
    // another entry.
    EXPECT_EQ(text(factorise(primorial * 59 * 59)), text(factors) + "*59^2");
}

TEST(Factorise, ListsCopyAndMoveAsValues) {
    const FactorList small = factorise(360);
    const FactorList big = factorise(pow(Integer(2 * 3 * 5 * 7 * 11 * 13), 4) * 17 * 19 * 23 * 29 * 31 * 37 * 41 * 43 * 47 *
                                     53 * 59);
    ASSERT_EQ(big.size(), 17u);
    // 360 has three distinct primes and the other number seventeen, so a short and a long list go
    // through the same copies and moves. Lists that were moved from are not read again.
    for (const FactorList* list : {&small, &big}) {
        FactorList copy = *list;
        EXPECT_EQ(text(copy), text(*list));
        FactorList moved = std::move(copy);
        EXPECT_EQ(text(moved), text(*list));
        FactorList assigned = factorise(6);
        // For the long list this replaces two factors with seventeen.
        assigned = moved;
        EXPECT_EQ(text(assigned), text(*list));
        // The other direction: none of the earlier, possibly longer contents may remain after a
        // short list is assigned.
        assigned = factorise(6);
        EXPECT_EQ(text(assigned), "2^1*3^1");
        assigned = std::move(moved);
        EXPECT_EQ(text(assigned), text(*list));
    }
}
