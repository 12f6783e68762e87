#include "e2e.hpp"

namespace {

// Every coefficient computed, from 24 choose 9 and 24 choose 8, then "Final r: 4; count: 4075".
const std::vector<harness::Case> cases = {
    {"EveryCoefficientThenTheCount", {"53"}, harness::expected("53.txt")},
    {"IgnoresArguments", {"53", {"100", "3"}}, harness::expected("53.txt")},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program53, ProgramCase, testing::ValuesIn(cases), harness::caseName);
