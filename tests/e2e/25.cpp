/*
 * Expects 4782 from program 25, and the same when an argument of 3 is given.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"FirstThousandDigitFibonacciIndex", {"25"}, "4782\n"},
    {"IgnoresArguments", {"25", {"3"}}, "4782\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program25, ProgramCase, testing::ValuesIn(cases), harness::caseName);
