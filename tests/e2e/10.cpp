/*
 * Runs program 10 and checks the sum of the primes below the given limit, or the error text and
 * status 1. The rows cover small limits around a prime, the ways a number may be written, and
 * values just past and far past the range of long. Each row becomes one ProgramCase test.
 */
#include "e2e.hpp"

#include <utility>

namespace {

harness::Case sum(std::string label, std::string arg, std::string out) {
    return {std::move(label), {"10", {std::move(arg)}}, std::move(out)};
}

// Takes the whole argument list, unlike sum, so that a run without arguments can be described too.
harness::Case failure(std::string label, std::vector<std::string> args, std::string err) {
    return {std::move(label), {"10", std::move(args)}, "", 1, std::move(err)};
}

// Below 10 the primes 2, 3, 5 and 7 add up to 17. Limit 11 gives the same, and 12 adds the 11 for
// 28. The range rows assume a long of 64 bits. An argument of 2^64 + 10 that wrapped around would
// be read as 10 and print 17.
const std::vector<harness::Case> cases = {
    sum("BelowTen", "10", "17\n"),
    sum("BelowThree", "3", "2\n"),
    sum("BelowTwo", "2", "0\n"),
    sum("BelowOne", "1", "0\n"),
    sum("Zero", "0", "0\n"),
    sum("Negative", "-5", "0\n"),
    sum("BelowAPrime", "11", "17\n"),     // the limit itself is left out
    sum("JustAboveAPrime", "12", "28\n"),
    sum("BelowHundred", "100", "1060\n"),
    sum("BelowTwoMillion", "2000000", "142913828922\n"),
    // Read as atol reads: blanks, a sign, digits up to the first other character.
    sum("LeadingBlanksAndTrailingText", "  10 primes", "17\n"),
    // Each character that isspace counts as a blank.
    sum("LeadingBlank", " 10", "17\n"),
    sum("LeadingTab", "\t10", "17\n"),
    sum("LeadingLineFeed", "\n10", "17\n"),
    sum("LeadingVerticalTab", "\v10", "17\n"),
    sum("LeadingFormFeed", "\f10", "17\n"),
    sum("LeadingCarriageReturn", "\r10", "17\n"),
    sum("PlusSign", "+10", "17\n"),
    sum("NotANumberReadsAsZero", "ten", "0\n"),
    sum("EmptyReadsAsZero", "", "0\n"),
    sum("SmallestLong", "-9223372036854775808", "0\n"),
    {"IgnoresFurtherArguments", {"10", {"10", "100"}}, "17\n"},
    failure("NoArgument", {}, "usage: 10 LIMIT\n"),
    failure("AboveLong", {"9223372036854775808"}, "10: number out of range: 9223372036854775808\n"),
    failure("BelowLong", {"-9223372036854775809"},
            "10: number out of range: -9223372036854775809\n"),
    // Numbers of 2^64 and beyond must not wrap around to small ones.
    failure("LargestUnsignedLong", {"18446744073709551615"},
            "10: number out of range: 18446744073709551615\n"),
    failure("TwoToTheSixtyFour", {"18446744073709551616"},
            "10: number out of range: 18446744073709551616\n"),
    failure("TwoToTheSixtyFourPlusTen", {"18446744073709551626"},
            "10: number out of range: 18446744073709551626\n"),
    failure("TwoToTheSixtyFivePlusTen", {"36893488147419103242"},
            "10: number out of range: 36893488147419103242\n"),
    failure("MinusTwoToTheSixtyFourMinusTen", {"-18446744073709551626"},
            "10: number out of range: -18446744073709551626\n"),
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program10, ProgramCase, testing::ValuesIn(cases), harness::caseName);
