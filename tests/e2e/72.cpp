/*
 * Checks that program 72 prints the same sum, too large for 32 bits, with or without an argument.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"SumOfTotients", {"72"}, "303963552391\n", 0, ""},
    {"IgnoresArguments", {"72", {"1000"}}, "303963552391\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program72, ProgramCase, testing::ValuesIn(cases), harness::caseName);
