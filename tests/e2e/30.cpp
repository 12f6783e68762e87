/*
 * Expects program 30 to print six numbers in rising order and then their sum, with or without
 * arguments.
 */
#include "e2e.hpp"

namespace {

const std::string expectedOutput = "4150\n4151\n54748\n92727\n93084\n194979\nsum: 443839\n";

const std::vector<harness::Case> cases = {
    {"HitsInOrderThenSum", {"30"}, expectedOutput},
    {"IgnoresArguments", {"30", {"12", "x"}}, expectedOutput},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program30, ProgramCase, testing::ValuesIn(cases), harness::caseName);
