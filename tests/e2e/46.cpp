/*
 * Expects program 46 to name 5777 in a full sentence, and an argument of 9 to change nothing.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"SmallestOddCompositeNotPrimePlusTwiceSquare", {"46"}, "5777 cannot be written as such.\n"},
    {"IgnoresArguments", {"46", {"9"}}, "5777 cannot be written as such.\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program46, ProgramCase, testing::ValuesIn(cases), harness::caseName);
