/*
 * Expects program 41 to print 7652413, a permutation of digits 1 to 7.
 */
#include "e2e.hpp"

namespace {

const std::vector<harness::Case> cases = {
    {"LargestPandigitalPrime", {"41"}, "7652413\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program41, ProgramCase, testing::ValuesIn(cases), harness::caseName);
