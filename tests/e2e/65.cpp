/*
 * Expects 272 from program 65 with status 0, and that neither arguments nor standard input change
 * it.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"DigitSumOfTheHundredthConvergentNumerator", {"65"}, "272\n", 0, ""},
    {"IgnoresArgumentsAndInput", {"65", {"10", "x"}, "1\n"}, "272\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program65, ProgramCase, testing::ValuesIn(cases), harness::caseName);
