/*
 * Expects program 4 to print 906609, which is 913 * 993, with or without arguments.
 */
#include "e2e.hpp"

namespace {

const std::string expectedOutput = "906609\n";

const std::vector<harness::Case> cases = {
    {"LargestPalindromicProduct", {"4"}, expectedOutput},
    {"IgnoresArguments", {"4", {"12", "x"}}, expectedOutput},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program4, ProgramCase, testing::ValuesIn(cases), harness::caseName);
