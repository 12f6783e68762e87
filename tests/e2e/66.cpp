/*
 * Expects the line "Just 661" from program 66 with status 0, even when given the argument 1000.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"DWithLargestMinimalSolution", {"66"}, "Just 661\n", 0, ""},
    {"IgnoresArguments", {"66", {"1000"}}, "Just 661\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program66, ProgramCase, testing::ValuesIn(cases), harness::caseName);
