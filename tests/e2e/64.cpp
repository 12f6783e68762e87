/*
 * Expects 1322 from program 64 with status 0 and no error output, argument or not.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"CountOfOddPeriods", {"64"}, "1322\n", 0, ""},
    {"IgnoresArguments", {"64", {"13"}}, "1322\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program64, ProgramCase, testing::ValuesIn(cases), harness::caseName);
