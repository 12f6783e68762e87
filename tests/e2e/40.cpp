/*
 * Expects program 40 to print 210 = 1 * 1 * 5 * 3 * 7 * 2 * 1, argument or not.
 */
#include "e2e.hpp"

namespace {

// Digits 1, 1, 5, 3, 7, 2, 1 at positions 1, 10, ..., 1000000.
const std::vector<harness::Case> cases = {
    {"ProductOfSevenDigits", {"40"}, "210\n"},
    {"IgnoresArguments", {"40", {"10"}}, "210\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program40, ProgramCase, testing::ValuesIn(cases), harness::caseName);
