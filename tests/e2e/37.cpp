/*
 * Expects program 37 to print eleven primes in rising order and then their sum, with or without an
 * argument.
 */
#include "e2e.hpp"

namespace {

const std::string truncatable =
    "23\n37\n53\n73\n313\n317\n373\n797\n3137\n3797\n739397\nsum: 748317\n";

const std::vector<harness::Case> cases = {
    {"TruncatablePrimesAndSum", {"37"}, truncatable},
    {"IgnoresArguments", {"37", {"5"}}, truncatable},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program37, ProgramCase, testing::ValuesIn(cases), harness::caseName);
