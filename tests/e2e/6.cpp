/*
 * Expects program 6 to print 25164150, which is 5050^2 - 338350, with or without arguments.
 */
#include "e2e.hpp"

namespace {

const std::string expectedOutput = "25164150\n";

const std::vector<harness::Case> cases = {
    {"SquareOfSumMinusSumOfSquares", {"6"}, expectedOutput},
    {"IgnoresArguments", {"6", {"12", "x"}}, expectedOutput},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program6, ProgramCase, testing::ValuesIn(cases), harness::caseName);
