/*
 * Expects program 71, argument or not, to print a fraction just below 3/7: 7 * 428570 is 3 *
 * 999997 - 1.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"LeftNeighbourOfThreeSevenths", {"71"}, "428570 % 999997\n", 0, ""},
    {"IgnoresArguments", {"71", {"1000"}}, "428570 % 999997\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program71, ProgramCase, testing::ValuesIn(cases), harness::caseName);
