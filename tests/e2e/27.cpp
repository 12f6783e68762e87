#include "e2e.hpp"

namespace {

// One line with no newline after it.
const std::string best = "a: -61, b: 971, n: 71, a*b: -59231";

const std::vector<harness::Case> cases = {
    {"LongestPrimeRunQuadratic", {"27"}, best},
    {"IgnoresArguments", {"27", {"1", "41"}}, best},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program27, ProgramCase, testing::ValuesIn(cases), harness::caseName);
