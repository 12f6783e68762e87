#include "e2e.hpp"

namespace {

// 1/3 < n/d < 1/2 in lowest terms, d from 2 to 12000.
const std::vector<harness::Case> cases = {
    {"ReducedFractionsBetweenAThirdAndAHalf", {"73"}, "7295372\n", 0, ""},
    {"IgnoresArgumentsAndInput", {"73", {"1", "x"}, "12\n"}, "7295372\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program73, ProgramCase, testing::ValuesIn(cases), harness::caseName);
