#include "e2e.hpp"

namespace {

// Perimeters up to 1500000 of exactly one integer right triangle.
const std::vector<harness::Case> cases = {
    {"SinglyFormedPerimetersUpTo1500000", {"75"}, "161667\n", 0, ""},
    {"IgnoresArgumentsAndInput", {"75", {"1", "x"}, "12\n"}, "161667\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program75, ProgramCase, testing::ValuesIn(cases), harness::caseName);
