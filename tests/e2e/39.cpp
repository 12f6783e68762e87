/*
 * Expects 840 from program 39, and the same when an argument of 120 is given.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"PerimeterWithMostRightTriangles", {"39"}, "840\n"},
    {"IgnoresArguments", {"39", {"120"}}, "840\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program39, ProgramCase, testing::ValuesIn(cases), harness::caseName);
