/*
 * Expects 1533776805 from program 45, even when given 40755, the previous number of all three
 * kinds.
 */
#include "e2e.hpp"

namespace {

// H(27693) = P(31977) = T(55385).
const std::vector<harness::Case> cases = {
    {"NextTriangularPentagonalHexagonal", {"45"}, "1533776805\n"},
    {"IgnoresArguments", {"45", {"40755"}}, "1533776805\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program45, ProgramCase, testing::ValuesIn(cases), harness::caseName);
