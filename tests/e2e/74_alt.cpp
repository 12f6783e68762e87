#include "e2e.hpp"

namespace {

// The count of starts from 3 to 1000000 with sixty-term chains, worked out
// independently by walking each chain until a term repeats.
const std::vector<harness::Case> cases = {
    {"SixtyTermChains", {"74_alt"}, "402\n", 0, ""},
    {"IgnoresArgumentsAndInput", {"74_alt", {"5", "x"}, "7\n"}, "402\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program74Alt, ProgramCase, testing::ValuesIn(cases), harness::caseName);
