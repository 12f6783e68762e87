/*
 * Runs program 69 with and without an argument, expecting the same output, status 0 and empty
 * standard error.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"LargestRatioAmongEvenNumbers", {"69"}, "(510510,5.539388020833334)\n", 0, ""},
    {"IgnoresArguments", {"69", {"1000"}}, "(510510,5.539388020833334)\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program69, ProgramCase, testing::ValuesIn(cases), harness::caseName);
