// The decimal parse of integers.
#include "parse.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "failure.hpp"

namespace {

// Tells whether readInteger refuses the text, and checks readInt64 along the way. Both must throw
// Failure with the message that names readInteger. When readInteger accepts, the result is false
// and readInt64 is not tried.
bool rejected(std::string_view text) {
    try {
        readInteger(text);
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "Parse.readInteger: no parse");
        try {
            readInt64(text);
        } catch (const Failure& again) {
            EXPECT_STREQ(again.what(), "Parse.readInteger: no parse");
            return true;
        }
        // Reached when readInt64 returned normally. The disagreement is recorded here, and true is
        // still returned because the result speaks for readInteger.
        ADD_FAILURE() << "readInt64 accepted " << text;
        return true;
    }
    return false;
}

}  // namespace

TEST(ReadInteger, AcceptedForms) {
    // The sign may stand apart from its digits and inside parentheses, but not before them: "-(7)"
    // is among the rejections. The last literal is split because a hex escape takes in every hex
    // digit after it, so "\xA05" would be one escape.
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"0", 0},
        {"7", 7},
        {"007", 7},
        {"-7", -7},
        {"- 7", -7},
        {"-\t\n7", -7},
        {"  42  ", 42},
        {"\r\n42\v\f", 42},
        {"(7)", 7},
        {"(-7)", -7},
        {"( - 7 )", -7},
        {"((( 7 )))", 7},
        {" ( (-0x1F) ) ", -31},
        {"0x10", 16},
        {"0X10", 16},
        {"0xfF", 255},
        {"0o17", 15},
        {"0O17", 15},
        {"-0o0", 0},
        {"0x000000000000000000000001", 1},
        {"\xC2\xA0" "5\xE3\x80\x80", 5},  // no-break space and ideographic space
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(readInteger(text), Integer(value)) << text;
        EXPECT_EQ(readInt64(text), value) << text;
    }
}

TEST(ReadInteger, Rejections) {
    // "1.0" and "1e3" are refused although they denote whole numbers, and "00x10" because the
    // prefix allows one zero. The line separator E2 80 A8 does not count as white space here.
    for (const std::string text :
         {"", " ", "+5", "-(7)", "--7", "1.0", "1e3", "1E3", "7)", "(7", "((7)", "()", "-", "0x", "0xg", "0o8", "0b1",
          "00x10", "7a", "7 7", "1_000", "\xE2\x80\xA8" "7", "\xC2" "7"})
        EXPECT_TRUE(rejected(text)) << text;
}

TEST(ReadInteger, DeepParenthesesNeedNoStack) {
    // A parse that recursed once per parenthesis would need a million nested calls here.
    const std::size_t depth = 1'000'000;
    EXPECT_EQ(readInteger(std::string(depth, '(') + "-12" + std::string(depth, ')')), Integer(-12));
    // One closing parenthesis is missing, which shows only at the end of the text.
    EXPECT_TRUE(rejected(std::string(depth, '(') + "12" + std::string(depth - 1, ')')));
}

TEST(ReadInteger, ExactAtAnySize) {
    const std::string digits = "123456789012345678901234567890123456789012345678901234567890";
    Integer expected = 0;
    // Builds the value by Integer arithmetic alone, 1, 12, 123 and so on, so that the check does
    // not lean on the parse it tests.
    for (const char c : digits) expected = expected * 10 + (c - '0');
    EXPECT_EQ(readInteger(digits), expected);
    EXPECT_EQ(readInteger("-" + digits), -expected);
    // A hex digit carries 4 bits, so 32 zeros after the 1 give 2^128. An octal digit carries 3, so
    // 43 zeros give 2^129.
    EXPECT_EQ(readInteger("0x1" + std::string(32, '0')), pow(Integer(2), 128));
    EXPECT_EQ(readInteger("0o1" + std::string(43, '0')), pow(Integer(2), 129));
    // Leading zeros make the numeral longer than any 64-bit number, yet the value stays 9.
    EXPECT_EQ(readInteger("000000000000000000000000000000000000000000009"), Integer(9));
}

TEST(ReadInteger, AtTheEdgesOfSixtyFourBits) {
    const Integer largest = std::numeric_limits<std::int64_t>::max();
    const Integer smallest = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(readInteger("9223372036854775807"), largest);
    EXPECT_EQ(readInteger("9223372036854775808"), largest + 1);
    EXPECT_EQ(readInteger("-9223372036854775808"), smallest);
    EXPECT_EQ(readInteger("-9223372036854775809"), smallest - 1);
    EXPECT_EQ(readInteger("0x7fffffffffffffff"), largest);
    EXPECT_EQ(readInteger("-0x8000000000000000"), smallest);
    // Twenty-one octal sevens are 63 one bits, the largest 64-bit signed value. The next line is
    // 8^21 = 2^63, one more.
    EXPECT_EQ(readInteger("0o777777777777777777777"), largest);
    EXPECT_EQ(readInteger("0o1000000000000000000000"), largest + 1);
    EXPECT_EQ(readInteger("00000000000000000000018446744073709551616"), pow(Integer(2), 64));
}

// Numerals of twenty digits to about a million, against values computed
// without the parse: powers of 3 in the decimal text of Integer, and digit
// patterns whose values are closed forms.
TEST(ReadInteger, LongNumeralsAreExact) {
    // 3^40 = 12157665459056928801 has twenty digits and already exceeds the signed 64-bit range.
    for (const unsigned long exponent : {40ul, 1'000ul, 10'000ul, 2'000'000ul}) {
        const Integer value = pow(Integer(3), exponent);
        const std::string text = value.toString();
        EXPECT_EQ(readInteger(text), value) << text.size() << " digits";
        // The two extra zeros shift the position of each digit, so a parse that works in blocks of
        // digits sees them split differently.
        EXPECT_EQ(readInteger(" ( -00" + text + " ) "), -value) << text.size() << " digits";
    }
    const unsigned long length = 300'000;
    EXPECT_EQ(readInteger(std::string(length, '9')), pow(Integer(10), length) - 1);
    EXPECT_EQ(readInteger("0x" + std::string(length, 'f')), pow(Integer(2), 4 * length) - 1);
    // The octal sevens are 2^(3 * length) - 1, and negating that gives 1 - 2^(3 * length).
    EXPECT_EQ(readInteger("-0o" + std::string(length, '7')), 1 - pow(Integer(2), 3 * length));
    std::string hex = "0x";
    for (unsigned long i = 0; i < length / 3; ++i) hex += "aBc";
    // The pattern is a geometric series: n copies of ABC are 0xABC * (16^(3n) - 1) / 0xFFF, which
    // divides exactly. Since length is a multiple of 3, 3n equals length and 16^length is 2^(4 *
    // length).
    EXPECT_EQ(readInteger(hex), quot(0xABC * (pow(Integer(2), 4 * length) - 1), 0xFFF));
}

// Out of range is no error for readInt64: the value is reduced modulo 2^64 and read as two's
// complement. So 2^64 - 1 gives -1, and 10^23 = 5421 * 2^64 + 200376420520689664 leaves that
// remainder.
TEST(ReadInt64, WrapsModuloTwoToTheSixtyFour) {
    EXPECT_EQ(readInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(readInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(readInt64("9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(readInt64("18446744073709551615"), -1);
    EXPECT_EQ(readInt64("18446744073709551616"), 0);
    EXPECT_EQ(readInt64("-18446744073709551617"), -1);
    EXPECT_EQ(readInt64("0x1ffffffffffffffff"), -1);
    EXPECT_EQ(readInt64("100000000000000000000000"), 200376420520689664);
}

// The result is the length in bytes of the one space character at the start of the text, or 0 if
// there is none, so " x" gives 1.
TEST(WhiteSpaceLength, AsciiAndUnicodeSpaceSeparators) {
    EXPECT_EQ(whiteSpaceLength(" x"), 1u);
    EXPECT_EQ(whiteSpaceLength("\t"), 1u);
    EXPECT_EQ(whiteSpaceLength("\xC2\xA0"), 2u);
    EXPECT_EQ(whiteSpaceLength("\xE1\x9A\x80"), 3u);
    // U+2000 and U+200A are the two ends of a run of spaces; U+200B, just past it, must give 0.
    EXPECT_EQ(whiteSpaceLength("\xE2\x80\x80"), 3u);
    EXPECT_EQ(whiteSpaceLength("\xE2\x80\x8A"), 3u);
    EXPECT_EQ(whiteSpaceLength("\xE2\x80\xAF"), 3u);
    EXPECT_EQ(whiteSpaceLength("\xE2\x81\x9F"), 3u);
    EXPECT_EQ(whiteSpaceLength("\xE3\x80\x80"), 3u);
    EXPECT_EQ(whiteSpaceLength("\xE2\x80\x8B"), 0u);  // zero width space is no separator
    EXPECT_EQ(whiteSpaceLength("\xE2\x80\xA8"), 0u);  // nor is the line separator
    EXPECT_EQ(whiteSpaceLength("x"), 0u);
    EXPECT_EQ(whiteSpaceLength(""), 0u);
    EXPECT_EQ(whiteSpaceLength("\xC2"), 0u);
    EXPECT_EQ(whiteSpaceLength("\xC0\xA0"), 0u);      // an overlong blank is no blank
    EXPECT_EQ(whiteSpaceLength("\xE0\x82\xA0"), 0u);  // nor an overlong no-break space
}

TEST(WhiteSpaceLength, LeadByteWithoutItsContinuationIsNoSpace) {
    // Each would decode to a space character if the missing or ASCII byte
    // were taken for a continuation byte (or as the byte 0).
    EXPECT_EQ(whiteSpaceLength("\xC2 "), 0u);       // U+00A0 from C2 20
    EXPECT_EQ(whiteSpaceLength("\xE2\x80\n"), 0u);  // U+200A from E2 80 0A
    EXPECT_EQ(whiteSpaceLength("\xE1\x9A@"), 0u);   // U+1680 from E1 9A 40
    EXPECT_EQ(whiteSpaceLength("\xE3@\x80"), 0u);   // U+3000 from E3 40 80
    EXPECT_EQ(whiteSpaceLength("\xE3"), 0u);        // U+3000 from E3 00 00
    EXPECT_EQ(whiteSpaceLength("\xE3\x80"), 0u);    // U+3000 from E3 80 00
    // A lead byte at the end of the text, with the rest of a space behind it
    // in memory.
    const std::string_view noBreakSpace = "\xC2\xA0", ideographicSpace = "\xE3\x80\x80";
    // substr shortens the view but leaves the A0 byte in memory behind it. Code that read past the
    // view's size would find a whole no-break space and return 2.
    EXPECT_EQ(whiteSpaceLength(noBreakSpace.substr(0, 1)), 0u);
    EXPECT_EQ(whiteSpaceLength(ideographicSpace.substr(0, 2)), 0u);
    EXPECT_TRUE(rejected("7\xC2"));
    // The blank after the lone lead byte must not be joined to it and skipped as one space.
    EXPECT_TRUE(rejected("\xC2 7"));
}
