#define main program_main
#include "fixed/3.cpp"
#undef main

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(LargestPrimeFactor, SmallAndLarge) {
    EXPECT_EQ(largestPrimeFactor(0), 0);
    EXPECT_EQ(largestPrimeFactor(1), 1);
    EXPECT_EQ(largestPrimeFactor(2), 2);
    EXPECT_EQ(largestPrimeFactor(3), 3);
    EXPECT_EQ(largestPrimeFactor(4), 2);
    EXPECT_EQ(largestPrimeFactor(13195), 29);           // 5 * 7 * 13 * 29
    EXPECT_EQ(largestPrimeFactor(600851475143), 6857);  // 71 * 839 * 1471 * 6857
    EXPECT_EQ(largestPrimeFactor(2 * 4294967311LL), 4294967311LL);  // a prime above 2^32
    EXPECT_EQ(largestPrimeFactor(std::numeric_limits<long long>::max()), 649657);
}

TEST(ReadLongLong, ReadsAsAtoll) {
    EXPECT_EQ(readLongLong("13195"), 13195);
    EXPECT_EQ(readLongLong("  \t\n\v\f\r42"), 42);
    EXPECT_EQ(readLongLong("+42"), 42);
    EXPECT_EQ(readLongLong("-42"), -42);
    EXPECT_EQ(readLongLong("42abc"), 42);
    EXPECT_EQ(readLongLong("4 2"), 4);
    EXPECT_EQ(readLongLong("007"), 7);
}

TEST(ReadLongLong, NoDigitsReadAsZero) {
    for (const char* text : {"", "   ", "abc", "-", "+", "+-5", "- 5", "0x10"})
        EXPECT_EQ(readLongLong(text), 0) << '"' << text << '"';
}

TEST(ReadLongLong, EdgesOfTheRange) {
    EXPECT_EQ(readLongLong("9223372036854775807"), std::numeric_limits<long long>::max());
    EXPECT_EQ(readLongLong("-9223372036854775808"), std::numeric_limits<long long>::min());
    EXPECT_EQ(readLongLong("9223372036854775808"), std::nullopt);
    EXPECT_EQ(readLongLong("-9223372036854775809"), std::nullopt);
    EXPECT_EQ(readLongLong("18446744073709551616"), std::nullopt);  // beyond 64 bits
    EXPECT_EQ(readLongLong("-18446744073709551615"), std::nullopt);
}

}  // namespace
