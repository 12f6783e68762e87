/*
 * Checks that program 19 prints 171, whether or not an argument is given.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"MonthFirstsOnTheStartingWeekday", {"19"}, "171\n"},
    {"IgnoresArguments", {"19", {"1900"}}, "171\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program19, ProgramCase, testing::ValuesIn(cases), harness::caseName);
