/*
 * Expects a side length of 26241 from program 58, and the same when given the argument 7.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"SpiralSideBelowTenPercent", {"58"}, "side length: 26241\n"},
    {"IgnoresArguments", {"58", {"7"}}, "side length: 26241\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program58, ProgramCase, testing::ValuesIn(cases), harness::caseName);
