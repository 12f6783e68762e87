/*
 * Compares program 5 with the stored text 5.txt, loaded once and shared by the runs with and
 * without arguments.
 */
#include "e2e.hpp"

namespace {

const std::string expectedOutput = harness::expected("5.txt");

const std::vector<harness::Case> cases = {
    {"EveryStepThenLeastCommonMultiple", {"5"}, expectedOutput},
    {"IgnoresArguments", {"5", {"12", "x"}}, expectedOutput},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program5, ProgramCase, testing::ValuesIn(cases), harness::caseName);
