// The parameterised end-to-end test: include once per test file, then
// INSTANTIATE_TEST_SUITE_P(name, ProgramCase, testing::ValuesIn(cases), harness::caseName).
#pragma once

#include "run.hpp"

class ProgramCase : public testing::TestWithParam<harness::Case> {};

TEST_P(ProgramCase, Behaves) { harness::check(GetParam()); }
