/*
 * Expects 73682 from program 31; an argument of 100 must not change the count.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"WaysToMake200", {"31"}, "73682\n"},
    {"IgnoresArguments", {"31", {"100"}}, "73682\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program31, ProgramCase, testing::ValuesIn(cases), harness::caseName);
