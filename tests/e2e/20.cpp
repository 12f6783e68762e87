#include "e2e.hpp"

namespace {

// The digits of 100! units first, so the line starts with its 24 trailing zeros.
const std::vector<harness::Case> cases = {
    {"FactorialDigitsUnitsFirstAndSum", {"20"}, harness::expected("20.txt")},
    {"IgnoresArguments", {"20", {"10"}}, harness::expected("20.txt")},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program20, ProgramCase, testing::ValuesIn(cases), harness::caseName);
