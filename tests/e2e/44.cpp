#include "e2e.hpp"

namespace {

// The one pair below 3000, with no newline after it.
const std::string pair = "j: 2167; k: 1020; Pj: 7042750; Pk: 1560090; D: 5482660";

const std::vector<harness::Case> cases = {
    {"OnePairWithoutNewline", {"44"}, pair},
    {"IgnoresArguments", {"44", {"5000"}}, pair},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program44, ProgramCase, testing::ValuesIn(cases), harness::caseName);
