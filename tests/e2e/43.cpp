#include "e2e.hpp"

namespace {

// The sum does not fit in 32 bits.
const std::vector<harness::Case> cases = {
    {"SumBeyond32Bits", {"43"}, "16695334890\n"},
    {"IgnoresArguments", {"43", {"17"}}, "16695334890\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program43, ProgramCase, testing::ValuesIn(cases), harness::caseName);
