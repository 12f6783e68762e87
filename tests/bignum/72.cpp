// Checks totients of numbers with known factors, with main renamed so that the program's function
// can be called directly.
#define main program_main
#include "bignum/72.cpp"
#undef main

#include <gtest/gtest.h>

TEST(Totient, OfPrimesAndPrimePowers) {
    EXPECT_EQ(totient(2), 1);
    EXPECT_EQ(totient(3), 2);
    EXPECT_EQ(totient(999983), 999982);
    EXPECT_EQ(totient(4), 2);
    EXPECT_EQ(totient(524288), 262144);  // 2^19
    EXPECT_EQ(totient(729), 486);        // 3^6
}

TEST(Totient, OfComposites) {
    EXPECT_EQ(totient(6), 2);
    EXPECT_EQ(totient(36), 12);
    EXPECT_EQ(totient(510510), 92160);
    // 3^3 * 7 * 11 * 13 * 37 gives 18 * 6 * 10 * 12 * 36.
    EXPECT_EQ(totient(999999), 466560);
    EXPECT_EQ(totient(1000000), 400000);
}
