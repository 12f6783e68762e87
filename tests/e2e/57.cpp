#include "e2e.hpp"

namespace {

// Exact digit counts of the 2nd to the 1001st expansion give 153; the last numerators
// have 384 digits, beyond the range of a double.
const std::vector<harness::Case> cases = {
    {"LongerNumerators", {"57"}, "count: 153\n"},
    {"IgnoresArguments", {"57", {"8"}}, "count: 153\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program57, ProgramCase, testing::ValuesIn(cases), harness::caseName);
