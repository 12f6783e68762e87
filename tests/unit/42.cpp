// Checks that isTriangular accepts m(m + 1)/2 from 0 up to 500500 and rejects numbers in between.
#define main program_main
#include "fixed/42.cpp"
#undef main

#include <gtest/gtest.h>

namespace {

TEST(IsTriangular, TriangleNumbersOnly) {
    for (int m = 0; m <= 1000; ++m) EXPECT_TRUE(isTriangular(m * (m + 1) / 2)) << m;
    for (const int t : {2, 4, 5, 7, 9, 54, 56, 500499, 500501}) EXPECT_FALSE(isTriangular(t)) << t;
}

}  // namespace
