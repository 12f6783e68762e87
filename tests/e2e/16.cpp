/*
 * Checks that program 16 prints the text of 16.txt, with or without an argument.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"PowerOfTwoDigitsAndSum", {"16"}, harness::expected("16.txt")},
    {"IgnoresArguments", {"16", {"10"}}, harness::expected("16.txt")},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program16, ProgramCase, testing::ValuesIn(cases), harness::caseName);
