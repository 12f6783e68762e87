#include "e2e.hpp"

namespace {

// Every pair twice, once from each member, then the sum.
const std::vector<harness::Case> cases = {
    {"PairsThenSum", {"21"}, harness::expected("21.txt")},
    {"IgnoresArguments", {"21", {"220"}}, harness::expected("21.txt")},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program21, ProgramCase, testing::ValuesIn(cases), harness::caseName);
