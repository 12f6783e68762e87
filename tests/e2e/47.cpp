/*
 * Expects program 47 to print 134043, which is 3 * 7 * 13 * 491, argument or not.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"FirstOfFourConsecutiveWithFourPrimeFactors", {"47"}, "134043\n"},
    {"IgnoresArguments", {"47", {"3"}}, "134043\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program47, ProgramCase, testing::ValuesIn(cases), harness::caseName);
