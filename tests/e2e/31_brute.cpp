#include "e2e.hpp"

namespace {

// One run only: it visits all 5768123130 combinations of coin counts.
const std::vector<harness::Case> cases = {
    {"WaysToMake200", {"31_brute", {"100"}}, "73682\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program31Brute, ProgramCase, testing::ValuesIn(cases), harness::caseName);
