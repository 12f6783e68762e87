/*
 * Compares program 60 with the stored text 60.txt and demands status 0 and an empty error output.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"OneAndThePrimesToTenThousand", {"60"}, harness::expected("60.txt"), 0, ""},
    {"IgnoresArguments", {"60", {"100"}}, harness::expected("60.txt"), 0, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program60, ProgramCase, testing::ValuesIn(cases), harness::caseName);
