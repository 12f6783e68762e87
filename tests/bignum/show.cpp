// Printed forms of integers, doubles, rationals, lists, tuples and optional values.
#include "show.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>

// The second argument is the precedence of the surroundings. A negative number gets parentheses
// from 7 upwards, and a number without a sign gets none even at 11.
TEST(ShowInteger, DecimalWithSignEnclosedAboveSix) {
    EXPECT_EQ(show(Integer(0)), "0");
    EXPECT_EQ(show(Integer(-5)), "-5");
    EXPECT_EQ(show(Integer(-5), 6), "-5");
    EXPECT_EQ(show(Integer(-5), 7), "(-5)");
    EXPECT_EQ(show(Integer(5), 11), "5");
    EXPECT_EQ(show(pow(Integer(10), 30)), "1" + std::string(30, '0'));
    EXPECT_EQ(show(-pow(Integer(2), 64), 11), "(-18446744073709551616)");
}

TEST(ShowInt64, AllDigitsOfTheExtremes) {
    EXPECT_EQ(show(std::int64_t{0}), "0");
    // This value has no positive counterpart in 64 bits, so its digits cannot come from a plain
    // negation.
    EXPECT_EQ(show(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(show(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(show(std::int64_t{-3}, 7), "(-3)");
    EXPECT_EQ(show(7), "7");  // int goes through the 64-bit form
}

TEST(ShowDouble, Layouts) {
    const std::vector<std::pair<double, std::string>> cases = {
        {1.0, "1.0"},
        {0.1, "0.1"},
        {1.0e7, "1.0e7"},
        {5.0e-2, "5.0e-2"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {-1.5, "-1.5"},
        {5.0e-324, "5.0e-324"},
        {1.0e23, "9.999999999999999e22"},  // 1.0e23 lies on the boundary and is refused
        // 7.06638040299945e16 lies on the upper boundary, and no sixteen digits
        // fall inside the gap of eight around x.
        {70663804029994496.0, "7.0663804029994496e16"},
        {0.5, "0.5"},
        {100.0, "100.0"},
        {123456.789, "123456.789"},
        {1234567.0, "1234567.0"},
        {9999999.0, "9999999.0"},
        {12345678.0, "1.2345678e7"},
        {0.09999999999999999, "9.999999999999999e-2"},
        {0.01, "1.0e-2"},
        {2.5, "2.5"},
        {3.0, "3.0"},
        {4.835703278458517, "4.835703278458517"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {std::ldexp(1.0, 60), "1.152921504606847e18"},
        // At a power of two the gap above is twice the gap below: these
        // shortest forms lie above x by more than the lower half-gap.
        {std::ldexp(1.0, 69), "5.902958103587057e20"},
        {std::ldexp(1.0, -24), "5.960464477539063e-8"},
        {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(show(value), text) << text;
}

TEST(ShowDouble, SpecialValues) {
    EXPECT_EQ(show(std::numeric_limits<double>::quiet_NaN()), "NaN");
    // NaN carries no sign, so it stays bare at 11, where negative infinity would be enclosed.
    EXPECT_EQ(show(std::numeric_limits<double>::quiet_NaN(), 11), "NaN");
    EXPECT_EQ(show(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(show(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(show(-std::numeric_limits<double>::infinity(), 7), "(-Infinity)");
}

TEST(ShowDouble, NegativesEnclosedAboveSix) {
    EXPECT_EQ(show(-1.5, 6), "-1.5");
    EXPECT_EQ(show(-1.5, 7), "(-1.5)");
    // Negative zero is not less than zero, so the sign has to be taken from the sign bit and not
    // from a comparison.
    EXPECT_EQ(show(-0.0, 7), "(-0.0)");
    EXPECT_EQ(show(1.5, 11), "1.5");
}

TEST(ShortestDigits, DigitsAndExponent) {
    const DecimalDigits one = shortestDigits(1.0);
    EXPECT_EQ(one.digits, "1");
    EXPECT_EQ(one.exponent, 1);
    const DecimalDigits tenth = shortestDigits(0.1);
    EXPECT_EQ(tenth.digits, "1");
    EXPECT_EQ(tenth.exponent, 0);
    const DecimalDigits smallest = shortestDigits(5.0e-324);
    EXPECT_EQ(smallest.digits, "5");
    EXPECT_EQ(smallest.exponent, -323);
}

// Random doubles of every magnitude: the digits read back to the same
// double, and they are the shortest that do, or longer when the shortest
// lies on a rounding boundary.
TEST(ShortestDigits, ReadBackToTheSameDouble) {
    std::mt19937_64 random(20231221);
    int longer = 0;
    for (int i = 0; i < 200000; ++i) {
        // Clears the sign bit, so the digits are tested on positive numbers only.
        std::uint64_t bits = random() & ~(std::uint64_t{1} << 63);
        // Keeps the 52 fraction bits and clears the exponent field, which makes the number
        // subnormal, or zero when no bit is left.
        if (i % 4 == 0) bits &= (std::uint64_t{1} << 52) - 1;      // subnormals
        if (i % 4 == 1) {  // near 1.0
            // Here i % 64 runs over 1, 5, up to 61, so the biased exponent lies between 992 and
            // 1052 and x between 2^-31 and 2^30.
            const auto exponent = static_cast<std::uint64_t>(1023 - 32 + i % 64);
            bits = (bits & ((std::uint64_t{1} << 52) - 1)) | exponent << 52;
        }
        const double x = std::bit_cast<double>(bits);
        // An exponent field of all ones gives infinity or NaN, which have no digits to compare.
        if (!std::isfinite(x) || x == 0.0) continue;
        const DecimalDigits decimal = shortestDigits(x);
        const std::string text = "0." + decimal.digits + "e" + std::to_string(decimal.exponent);
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), x) << text;
        // A zero at the end would add length without changing the value.
        ASSERT_NE(decimal.digits.back(), '0') << text;

        char buffer[64];
        // Without a precision, to_chars writes the fewest digits that read back to x, which makes
        // it the reference for the length.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific).ptr;
        std::string shortest(buffer, end);
        // Cutting off the exponent and then the point leaves bare digits: 1.25e+02 becomes 125.
        shortest = shortest.substr(0, shortest.find('e'));
        std::erase(shortest, '.');
        ASSERT_GE(decimal.digits.size(), shortest.size()) << text;
        // Seventeen significant digits are enough to identify any double.
        ASSERT_LE(decimal.digits.size(), 17u) << text;
        if (decimal.digits.size() == shortest.size()) {
            // Equal, or x lies exactly halfway between two digit strings and
            // the tie went to the upper one.
            if (decimal.digits != shortest) {
                ASSERT_EQ(decimal.digits.substr(0, shortest.size() - 1), shortest.substr(0, shortest.size() - 1));
                ASSERT_EQ(decimal.digits.back(), shortest.back() + 1) << text;
            }
        } else {
            // The shorter string lies on a boundary, which reads back to x
            // only by rounding to the even significand.
            ASSERT_EQ(bits & 1, 0u) << text;
            ++longer;
        }
    }
    EXPECT_GT(longer, 0);  // the sample meets boundary cases
}

// The parts are shown in context 8, which encloses a negative numerator, and the whole fraction is
// enclosed from 8 upwards. The sign is already on the numerator by then, so 6/-14 prints like
// -3/7.
TEST(ShowRational, NumeratorAndDenominatorInContextEight) {
    EXPECT_EQ(show(Rational(3, 7)), "3 % 7");
    EXPECT_EQ(show(Rational(-3, 7)), "(-3) % 7");
    EXPECT_EQ(show(Rational(3, 7), 7), "3 % 7");
    EXPECT_EQ(show(Rational(3, 7), 8), "(3 % 7)");
    EXPECT_EQ(show(Rational(6, -14)), "(-3) % 7");
    EXPECT_EQ(show(Rational(Integer(4))), "4 % 1");
}

TEST(ShowList, ElementsWithoutBlanksOrParentheses) {
    EXPECT_EQ(show(std::vector<Integer>{}), "[]");
    EXPECT_EQ(show(std::vector<Integer>{-1, 2}), "[-1,2]");
    EXPECT_EQ(show(std::vector<double>{-1.5, 2.0}), "[-1.5,2.0]");
    // Inner lists follow the same form, and an empty one still prints its brackets.
    EXPECT_EQ(show(std::vector<std::vector<int>>{{1}, {}, {2, 3}}), "[[1],[],[2,3]]");
}

TEST(ShowTuple, ComponentsWithoutBlanksOrParentheses) {
    EXPECT_EQ(show(std::tuple<Integer, double>{510510, 5.539388020833333}), "(510510,5.539388020833333)");
    EXPECT_EQ(show(std::tuple<Integer, double>{-2, -0.5}), "(-2,-0.5)");
    EXPECT_EQ(show(std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>{
                  8128, 2882, 8256, 5625, 2512, 1281}),
              "(8128,2882,8256,5625,2512,1281)");
    // A pair prints just as a tuple of two does.
    EXPECT_EQ(show(std::pair<Integer, Integer>{8319823, -8313928}), "(8319823,-8313928)");
}

TEST(ShowOptional, JustEnclosesNegativesAndIsEnclosedAtEleven) {
    EXPECT_EQ(show(std::optional<std::int64_t>{5}), "Just 5");
    EXPECT_EQ(show(std::optional<std::int64_t>{-5}), "Just (-5)");
    EXPECT_EQ(show(std::optional<std::int64_t>{}), "Nothing");
    // The content is shown in context 11, at which a Just is itself enclosed. Nothing needs no
    // parentheses, as the next case shows.
    EXPECT_EQ(show(std::optional<std::optional<int>>{std::optional<int>{3}}), "Just (Just 3)");
    EXPECT_EQ(show(std::optional<std::optional<int>>{std::optional<int>{}}), "Just Nothing");
    // Two rules meet: the fraction is enclosed because 11 is above 7, and its numerator because it
    // is negative in context 8.
    EXPECT_EQ(show(std::optional<Rational>{Rational(-3, 7)}), "Just ((-3) % 7)");
    // The brackets start a fresh context, so a Just inside a list stays bare.
    EXPECT_EQ(show(std::vector<std::optional<int>>{1, std::nullopt}), "[Just 1,Nothing]");
}
