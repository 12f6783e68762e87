/*
 * Expects program 33 to print 100, the denominator left after reduction, with or without
 * arguments.
 */
#include "e2e.hpp"

namespace {

// 16/64 * 26/65 * 19/95 * 49/98 = 387296/38729600 = 1/100.
const std::vector<harness::Case> cases = {
    {"ReducedDenominatorOfTheProduct", {"33"}, "100\n"},
    {"IgnoresArguments", {"33", {"7", "8"}}, "100\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program33, ProgramCase, testing::ValuesIn(cases), harness::caseName);
