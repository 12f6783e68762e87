/*
 * Runs program 3 on one argument per case and checks that it prints the largest prime factor, with
 * 0 and 1 printed as they are, or fails with a message and status 1. Two helpers build most of the
 * table: factor for runs that print a number, failure for runs that print nothing on standard
 * output. Many inputs sit at the edges of long long.
 */
#include "e2e.hpp"

#include <utility>

namespace {

// An empty arg is still passed as one argument, unlike the empty list in NoArgument, which must
// give the usage message.
harness::Case factor(std::string label, std::string arg, std::string out) {
    return {std::move(label), {"3", {std::move(arg)}}, std::move(out)};
}

// Takes a list rather than one string so that a run without arguments can be described too.
harness::Case failure(std::string label, std::vector<std::string> args, std::string err) {
    return {std::move(label), {"3", std::move(args)}, "", 1, std::move(err)};
}

// 13195 = 5 * 7 * 13 * 29, hence the many 29s. 2^64 + 13195 taken modulo 2^64 would also give 29,
// so it must be rejected. -2^63 still fits and is reported as negative, while one less is out of
// range.
const std::vector<harness::Case> cases = {
    factor("Example", "13195", "29\n"),
    factor("One", "1", "1\n"),
    factor("Two", "2", "2\n"),
    factor("Zero", "0", "0\n"),
    factor("Prime", "104743", "104743\n"),
    factor("PrimePower", "1024", "2\n"),
    factor("LargestFactorAbove32Bits", "8589934622", "4294967311\n"),  // 2 * 4294967311
    factor("LargestLongLong", "9223372036854775807", "649657\n"),   // 7^2*73*127*337*92737*649657
    // Read as atoll reads: blanks, a sign, digits up to the first other character.
    factor("LeadingBlanksAndTrailingText", " \t 13195abc", "29\n"),
    // Each character that isspace counts as a blank.
    factor("LeadingBlank", " 13195", "29\n"),
    factor("LeadingTab", "\t13195", "29\n"),
    factor("LeadingLineFeed", "\n13195", "29\n"),
    factor("LeadingVerticalTab", "\v13195", "29\n"),
    factor("LeadingFormFeed", "\f13195", "29\n"),
    factor("LeadingCarriageReturn", "\r13195", "29\n"),
    factor("PlusSign", "+13195", "29\n"),
    factor("NotANumberReadsAsZero", "abc", "0\n"),
    factor("EmptyReadsAsZero", "", "0\n"),
    factor("SignWithoutDigitsReadsAsZero", "-x", "0\n"),
    factor("NegativeZero", "-0", "0\n"),
    factor("DoubleSignReadsAsZero", "+-5", "0\n"),
    {"IgnoresFurtherArguments", {"3", {"13195", "7"}}, "29\n"},
    failure("NoArgument", {}, "usage: 3 NUMBER\n"),
    failure("Negative", {"-5"}, "3: cannot factor a negative number: -5\n"),
    failure("SmallestLongLong", {"-9223372036854775808"},
            "3: cannot factor a negative number: -9223372036854775808\n"),
    failure("AboveLongLong", {"9223372036854775808"},
            "3: number out of range: 9223372036854775808\n"),
    failure("BelowLongLong", {"-9223372036854775809"},
            "3: number out of range: -9223372036854775809\n"),
    // Numbers of 2^64 and beyond must not wrap around to small ones.
    failure("LargestUnsignedLongLong", {"18446744073709551615"},
            "3: number out of range: 18446744073709551615\n"),
    failure("TwoToTheSixtyFour", {"18446744073709551616"},
            "3: number out of range: 18446744073709551616\n"),
    failure("TwoToTheSixtyFourPlus13195", {"18446744073709564811"},
            "3: number out of range: 18446744073709564811\n"),
    failure("TwoToTheSixtyFivePlus13195", {"36893488147419116427"},
            "3: number out of range: 36893488147419116427\n"),
    failure("MinusTwoToTheSixtyFourMinus13195", {"-18446744073709564811"},
            "3: number out of range: -18446744073709564811\n"),
    failure("FarAboveEveryInteger", {"123456789012345678901234567890"},
            "3: number out of range: 123456789012345678901234567890\n"),
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program3, ProgramCase, testing::ValuesIn(cases), harness::caseName);
