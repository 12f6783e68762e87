#include "e2e.hpp"

namespace {

// Heading, fifteen rows each with a blank after every number, the maximum.
const std::vector<harness::Case> cases = {
    {"PathSumTableAndMaximum", {"18"}, harness::expected("18.txt")},
    {"IgnoresArguments", {"18", {"15"}}, harness::expected("18.txt")},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program18, ProgramCase, testing::ValuesIn(cases), harness::caseName);
