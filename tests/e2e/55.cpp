/*
 * Expects program 55 to print a count of 249 followed by a word, with or without arguments.
 */
#include "e2e.hpp"

namespace {

const std::string expectedOutput = "249 Lychrels\n";

const std::vector<harness::Case> cases = {
    {"LychrelCount", {"55"}, expectedOutput},
    {"IgnoresArguments", {"55", {"12", "x"}}, expectedOutput},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program55, ProgramCase, testing::ValuesIn(cases), harness::caseName);
