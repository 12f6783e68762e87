/*
 * Expects program 50 to print the term count 543 before the sum 997651, argument or not.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"LongestConsecutivePrimeSum", {"50"}, "543 terms: 997651\n"},
    {"IgnoresArguments", {"50", {"100"}}, "543 terms: 997651\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program50, ProgramCase, testing::ValuesIn(cases), harness::caseName);
