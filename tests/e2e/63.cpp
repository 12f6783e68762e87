/*
 * Expects 49 from program 63 with status 0 and no error output, arguments or not.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"CountOfNDigitNthPowers", {"63"}, "49\n", 0, ""},
    {"IgnoresArguments", {"63", {"9", "22"}}, "49\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program63, ProgramCase, testing::ValuesIn(cases), harness::caseName);
