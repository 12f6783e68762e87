/*
 * Checks that program 7 prints the same prime with or without an argument; standard error goes
 * unchecked.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"TenThousandAndFirstPrime", {"7"}, "104743\n"},
    {"IgnoresArguments", {"7", {"6"}}, "104743\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program7, ProgramCase, testing::ValuesIn(cases), harness::caseName);
