/*
 * Compares program 36 with the stored text 36.txt, loaded once and shared by the runs with and
 * without arguments.
 */
#include "e2e.hpp"

namespace {

const std::string expectedOutput = harness::expected("36.txt");

const std::vector<harness::Case> cases = {
    {"PairsWithGroupedBinaryThenTotal", {"36"}, expectedOutput},
    {"IgnoresArguments", {"36", {"12", "x"}}, expectedOutput},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program36, ProgramCase, testing::ValuesIn(cases), harness::caseName);
