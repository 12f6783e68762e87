/*
 * Checks that an extra argument leaves program 70's output pair unchanged, with status 0 and empty
 * standard error.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"LeastRatioDigitPermutation", {"70"}, "(8319823,8313928)\n", 0, ""},
    {"IgnoresArguments", {"70", {"1000"}}, "(8319823,8313928)\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program70, ProgramCase, testing::ValuesIn(cases), harness::caseName);
