#include "e2e.hpp"

namespace {

// No five primes up to 8000 have the pair property: the exhausted search
// fails on the first element of its empty result.
const std::vector<harness::Case> cases = {
    {"ExhaustedSearchFailsOnEmptyList", {"60_alt"}, "", 1, "60_alt: List.first: empty list\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program60Alt, ProgramCase, testing::ValuesIn(cases), harness::caseName);
