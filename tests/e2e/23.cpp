/*
 * Expects program 23 to print 4179871 whether or not it gets an argument.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"SumOfNonAbundantSums", {"23"}, "4179871\n"},
    {"IgnoresArguments", {"23", {"24"}}, "4179871\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program23, ProgramCase, testing::ValuesIn(cases), harness::caseName);
