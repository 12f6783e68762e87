/*
 * Expects program 62 to print five cubes with the same digits in rising order, status 0 and no
 * error output.
 */
#include "e2e.hpp"

namespace {

const std::string cubes =
    "(127035954683,352045367981,373559126408,569310543872,589323567104)\n";

const std::vector<harness::Case> cases = {
    {"FirstFivePermutedCubes", {"62"}, cubes, 0, ""},
    {"IgnoresArguments", {"62", {"5"}}, cubes, 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program62, ProgramCase, testing::ValuesIn(cases), harness::caseName);
