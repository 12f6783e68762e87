/*
 * Runs program 1 with one limit after another and states what it must print: the sum of the
 * multiples of 3 or 5 below the limit, or an error. Two helpers build the rows for success and for
 * a number outside the int range, and the macro at the end makes each row a ProgramCase test.
 */
#include "e2e.hpp"

namespace {

// Has to stand before cases, which copies it while the globals of the file are initialised in
// order.
const std::string usage = "usage: 1 LIMIT\n";

harness::Case sum(const std::string& label, const std::string& arg, const std::string& out) {
    return {label, {"1", {arg}}, out, 0, ""};
}

// The message repeats the argument unchanged, with its leading blanks and trailing letters.
harness::Case outOfRange(const std::string& label, const std::string& arg) {
    return {label, {"1", {arg}}, "", 1, "1: number out of range: " + arg + "\n"};
}

// Below 16 the terms are 3, 5, 6, 9, 10, 12 and 15, which add up to 60; counting 15 for both
// divisors would give 75. An argument of 2^64 + 10 that wrapped around would be taken for 10 and
// print 23.
const std::vector<harness::Case> cases = {
    sum("BelowTen", "10", "23\n"),
    sum("BelowOneThousand", "1000", "233168\n"),
    sum("BelowSixteenCountsFifteenOnce", "16", "60\n"),
    sum("One", "1", "0\n"),
    sum("Zero", "0", "0\n"),
    sum("NegativeLimitHasNoMultiples", "-5", "0\n"),
    sum("SmallestInt", "-2147483648", "0\n"),
    // The sum no longer fits in 32 bits.
    sum("BelowOneHundredThousand", "100000", "2333316668\n"),
    sum("LargestInt", "2147483647", "1076060070465310994\n"),
    // Read as atoi reads: blanks, a sign, digits up to the first other character.
    sum("NotANumberReadsAsZero", "abc", "0\n"),
    sum("EmptyReadsAsZero", "", "0\n"),
    sum("LeadingBlanksAndTrailingText", " \t 12xyz", "33\n"),
    // Each character that isspace counts as a blank.
    sum("LeadingBlank", " 10", "23\n"),
    sum("LeadingTab", "\t10", "23\n"),
    sum("LeadingLineFeed", "\n10", "23\n"),
    sum("LeadingVerticalTab", "\v10", "23\n"),
    sum("LeadingFormFeed", "\f10", "23\n"),
    sum("LeadingCarriageReturn", "\r10", "23\n"),
    sum("PlusSign", "+16", "60\n"),
    sum("TwoSignsReadAsZero", "+-5", "0\n"),
    sum("BlankAfterSignReadsAsZero", "- 5", "0\n"),
    sum("LeadingZeros", "00000000000000000000000010", "23\n"),
    {"ExtraArgumentsIgnored", {"1", {"10", "1000"}}, "23\n"},
    outOfRange("JustAboveInt", "2147483648"),
    outOfRange("JustBelowInt", "-2147483649"),
    outOfRange("FarAboveInt", "123456789012345678901234567890"),
    outOfRange("SmallestLongLong", "-9223372036854775808"),
    outOfRange("LargestUnsignedLongLong", "18446744073709551615"),
    // Numbers of 2^64 and beyond must not wrap around to small ones.
    outOfRange("TwoToTheSixtyFour", "18446744073709551616"),
    outOfRange("TwoToTheSixtyFourPlusTen", "18446744073709551626"),
    outOfRange("TwoToTheSixtyFivePlusTen", "36893488147419103242"),
    outOfRange("MinusTwoToTheSixtyFourMinusTen", "-18446744073709551626"),
    outOfRange("AboveIntWithTrailingText", " 99999999999abc"),
    {"NoArgument", {"1"}, "", 1, usage},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program1, ProgramCase, testing::ValuesIn(cases), harness::caseName);
