// The reader of numeric arguments, at the widths that the programs read.
#include "leading_number.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using common::readLeadingNumber;

// Leading white space and one sign are accepted, then digits are read up to the first other
// character, and the rest is ignored.
TEST(ReadLeadingNumber, ReadsAsAtoiReads) {
    EXPECT_EQ(readLeadingNumber<long long>("13195"), 13195);
    EXPECT_EQ(readLeadingNumber<long long>("  \t\n\v\f\r42"), 42);
    EXPECT_EQ(readLeadingNumber<long long>("+42"), 42);
    EXPECT_EQ(readLeadingNumber<long long>("-42"), -42);
    EXPECT_EQ(readLeadingNumber<long long>("42abc"), 42);
    EXPECT_EQ(readLeadingNumber<long long>("4 2"), 4);
    // Leading zeros do not switch to octal.
    EXPECT_EQ(readLeadingNumber<long long>("007"), 7);
    EXPECT_EQ(readLeadingNumber<long>(" +10 primes"), 10);
    EXPECT_EQ(readLeadingNumber<int>("-3"), -3);
}

// Text without a number gives 0, not an empty result. A sign must be followed directly by a digit,
// so "+-5" and "- 5" give 0; "0x10" gives 0 because reading stops at the x.
TEST(ReadLeadingNumber, NoDigitsReadAsZero) {
    for (const char* text : {"", "   ", "abc", "-", "+", "+-5", "- 5", "0x10"}) {
        EXPECT_EQ(readLeadingNumber<long long>(text), 0) << '"' << text << '"';
        EXPECT_EQ(readLeadingNumber<int>(text), 0) << '"' << text << '"';
    }
}

// A number outside the type's range gives nullopt, which keeps it apart from a real 0.
TEST(ReadLeadingNumber, EdgesOfTheRange) {
    EXPECT_EQ(readLeadingNumber<long long>("9223372036854775807"), std::numeric_limits<long long>::max());
    // The minimum's magnitude is one more than the maximum, so it cannot be read as a positive
    // number of the same type and then negated.
    EXPECT_EQ(readLeadingNumber<long long>("-9223372036854775808"), std::numeric_limits<long long>::min());
    EXPECT_EQ(readLeadingNumber<long long>("9223372036854775808"), std::nullopt);
    EXPECT_EQ(readLeadingNumber<long long>("-9223372036854775809"), std::nullopt);
    // This is 2^64, which would wrap to 0 in 64 bits.
    EXPECT_EQ(readLeadingNumber<long long>("18446744073709551616"), std::nullopt);  // beyond 64 bits
    // Wrapped to 64 bits this would be 1, a plausible but wrong answer.
    EXPECT_EQ(readLeadingNumber<long long>("-18446744073709551615"), std::nullopt);
    EXPECT_EQ(readLeadingNumber<long>("9223372036854775807"), std::numeric_limits<long>::max());
    EXPECT_EQ(readLeadingNumber<long>("-9223372036854775809"), std::nullopt);
    EXPECT_EQ(readLeadingNumber<int>("2147483647"), std::numeric_limits<int>::max());
    EXPECT_EQ(readLeadingNumber<int>("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(readLeadingNumber<int>("2147483648"), std::nullopt);
    EXPECT_EQ(readLeadingNumber<int>("-2147483649"), std::nullopt);
    EXPECT_EQ(readLeadingNumber<int>("4294967296"), std::nullopt);  // beyond 32 bits, 0 modulo 2^32
}

}  // namespace
