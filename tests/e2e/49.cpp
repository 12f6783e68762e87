#include "e2e.hpp"

namespace {

// 1487, 4817, 8147 (step 3330) and 2969, 6299, 9629 (step 3330 as well, larger p1).
const std::string sequences = "148748178147\n296962999629\n";

const std::vector<harness::Case> cases = {
    {"BothPermutedPrimeSequences", {"49"}, sequences},
    {"IgnoresArguments", {"49", {"1000"}}, sequences},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program49, ProgramCase, testing::ValuesIn(cases), harness::caseName);
