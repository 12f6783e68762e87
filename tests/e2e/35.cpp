/*
 * Compares the output of program 35 with the stored text 35.txt, with and without arguments.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"CircularPrimesAndCount", {"35"}, harness::expected("35.txt")},
    {"IgnoresArguments", {"35", {"12", "x"}}, harness::expected("35.txt")},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program35, ProgramCase, testing::ValuesIn(cases), harness::caseName);
