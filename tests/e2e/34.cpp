/*
 * Expects program 34 to print 40730, which is 145 + 40585, with or without arguments.
 */
#include "e2e.hpp"

namespace {

const std::string expectedOutput = "40730\n";

const std::vector<harness::Case> cases = {
    {"SumOfFactorionsFromTen", {"34"}, expectedOutput},
    {"IgnoresArguments", {"34", {"12", "x"}}, expectedOutput},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program34, ProgramCase, testing::ValuesIn(cases), harness::caseName);
