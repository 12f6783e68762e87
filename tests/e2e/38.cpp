/*
 * Expects 932718654 from program 38, and the same when an argument of 9 is given.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"LargestConcatenation", {"38"}, "932718654\n"},
    {"IgnoresArguments", {"38", {"9"}}, "932718654\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program38, ProgramCase, testing::ValuesIn(cases), harness::caseName);
