/*
 * Checks that program 9 prints the same triplet and product with or without arguments.
 */
#include "e2e.hpp"

namespace {

// 40000 + 140625 = 180625, the square of 425.
const std::string expectedOutput = "200, 375, 425, 31875000\n";

const std::vector<harness::Case> cases = {
    {"OneTripletWithProduct", {"9"}, expectedOutput},
    {"IgnoresArguments", {"9", {"12", "x"}}, expectedOutput},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program9, ProgramCase, testing::ValuesIn(cases), harness::caseName);
