/*
 * Checks that program 17 prints 21124 and that an argument changes nothing.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"LettersFromOneToOneThousand", {"17"}, "21124\n"},
    {"IgnoresArguments", {"17", {"342"}}, "21124\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program17, ProgramCase, testing::ValuesIn(cases), harness::caseName);
