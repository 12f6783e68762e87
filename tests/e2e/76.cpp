#include "e2e.hpp"

namespace {

// 190569292 partitions of 100, less the one of 100 alone.
const std::vector<harness::Case> cases = {
    {"PartitionsOfAHundredLessOne", {"76"}, "190569291\n", 0, ""},
    {"IgnoresArgumentsAndInput", {"76", {"1", "x"}, "12\n"}, "190569291\n", 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program76, ProgramCase, testing::ValuesIn(cases), harness::caseName);
