#include "e2e.hpp"

namespace {

// Every sum of primes that makes 71, 71 alone included.
const std::vector<harness::Case> cases = {
    {"PrimeSumsOfSeventyOne", {"77"}, "5007\n", 0, ""},
    {"IgnoresArgumentsAndInput", {"77", {"1", "x"}, "12\n"}, "5007\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program77, ProgramCase, testing::ValuesIn(cases), harness::caseName);
