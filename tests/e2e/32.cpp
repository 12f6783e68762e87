/*
 * Compares the output of program 32 with the stored text 32.txt, with and without arguments.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"IdentitiesInSearchOrder", {"32"}, harness::expected("32.txt")},
    {"IgnoresArguments", {"32", {"4", "x"}}, harness::expected("32.txt")},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program32, ProgramCase, testing::ValuesIn(cases), harness::caseName);
