/*
 * Runs program 8 on digit strings and compares its output with known products of 13 adjacent
 * characters. The cases cover missing and short input, the first and last windows, zeros,
 * non-digits and overflow. Rows that give no fifth field leave standard error unchecked.
 */
#include "e2e.hpp"

#include <cstdint>

namespace {

// Defined before the table, whose initialiser reads it: globals of one file are initialised in
// order.
const std::string warning =
    "Your number has less than 13 digits, which may cause undefined behaviour.\n";

// 1000 pseudo-random digits from a linear congruential generator.
std::string scrambledDigits() {
    std::string digits;
    std::uint64_t x = 1;
    for (int i = 0; i < 1000; ++i) {
        // x stays below 2^31, so the product fits in 64 bits and never wraps.
        x = (x * 1103515245 + 12345) % 2147483648;
        // The low bits of such a generator repeat quickly, so the digit comes from bit 16 up: the
        // first x, 1103527590, gives 16838 and so 8.
        digits += static_cast<char>('0' + (x >> 16) % 10);
    }
    return digits;
}

const std::vector<harness::Case> cases = {
    {"NoArgumentIsAUsageError", {"8"}, "", 1, "usage: 8 DIGITS\n"},
    {"EmptyStringWarnsAndPrintsOne", {"8", {""}}, warning + "1\n"},
    {"TwelveDigitsWarnAndPrintOne", {"8", {"999999999999"}}, warning + "1\n"},
    {"ThirteenNinesNeedSixtyFourBits", {"8", {"9999999999999"}}, "2541865828329\n"},
    {"ZeroProductKeepsTheStartValue", {"8", {"1234567890123"}}, "1\n"},
    {"LastOf988WindowsCounts", {"8", {std::string(987, '1') + std::string(13, '9')}},
     "2541865828329\n"},
    {"FirstWindowCounts", {"8", {std::string(13, '9') + std::string(987, '1')}},
     "2541865828329\n"},
    {"ThousandScrambledDigits", {"8", {scrambledDigits()}}, "30611001600\n"},
    {"FiftyDigits", {"8", {"73167176531330624919225119674426574742355349194934"}}, "568995840\n"},
    {"ReadsOnlyTheFirstArgument", {"8", {"9999999999999", "99999999999999"}}, "2541865828329\n"},
    // Other characters count as their code minus that of '0'.
    {"LettersCountTheirCodeMinus48", {"8", {"ABCDEFGHIJKLM"}}, "422590010274432000\n"},
    {"NegativeFactors", {"8", {"/////////////"}}, "1\n"},
    // Products past 64 bits wrap modulo 2^64.
    {"OverflowWraps", {"8", {"~~~~~~~~~~~~~"}}, "2399610377241419776\n"},
    {"HighBytesAreSignedAndWrap", {"8", {std::string(13, '\xff')}}, "1912395870407466895\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program8, ProgramCase, testing::ValuesIn(cases), harness::caseName);
