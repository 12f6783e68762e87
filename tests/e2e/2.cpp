/*
 * Checks that program 2 prints one fixed sum, and the same when given arguments.
 */
#include "e2e.hpp"

namespace {

const std::string expectedOutput = "4613732\n";

const std::vector<harness::Case> cases = {
    {"EvenFibonacciSum", {"2"}, expectedOutput},
    {"IgnoresArguments", {"2", {"12", "x"}}, expectedOutput},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program2, ProgramCase, testing::ValuesIn(cases), harness::caseName);
