#include "e2e.hpp"

namespace {

using namespace std::chrono_literals;

// No five primes up to 8000 have the pair property: the exhausted search
// fails on the first element of its empty result. The search takes a
// quarter of the default time limit under the sanitizers alone, and two
// minutes on one core shared by eight tests, so its limit, there only to
// catch a hang, is close to the ten minutes a test may take.
const std::vector<harness::Case> cases = {
    {"ExhaustedSearchFailsOnEmptyList", {.program = "60_alt", .timeLimit = 480s}, "", 1,
     "60_alt: List.first: empty list\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program60Alt, ProgramCase, testing::ValuesIn(cases), harness::caseName);
