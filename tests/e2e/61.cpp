/*
 * Expects program 61 to print six numbers, each starting with the last two digits of the one
 * before, and their sum.
 */
#include "e2e.hpp"

namespace {

const std::string cycle = "(1281,8128,2882,8256,5625,2512)\n28684\n";

const std::vector<harness::Case> cases = {
    {"FirstCycleThenItsSum", {"61"}, cycle, 0, ""},
    {"IgnoresArguments", {"61", {"8128"}}, cycle, 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program61, ProgramCase, testing::ValuesIn(cases), harness::caseName);
