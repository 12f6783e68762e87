/*
 * Checks that program 67 prints the greatest top-to-bottom path sum of the number triangle in its
 * data file, or ends with an exact error text and status 1. Small builders turn file contents, a
 * locale name or a file-making step into a harness::Invocation, and the tables pair each of these
 * with its expected result. Cases in C.UTF-8, C and POSIX go through ProgramCase. Those in the
 * three legacy encodings go through MadeLocaleCase, which first obtains the locale and points the
 * program at it. A directory or an unreadable file in place of the triangle has a test of its own.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e.hpp"
#include "locale.hpp"

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

const std::string triangleFile = "p067_triangle.txt";

// LC_ALL outranks LANG and the other LC_ variables, so the encoding a case is decoded in does not
// depend on the machine's settings.
harness::Invocation withTriangle(const std::string& content, const std::string& locale = "C.UTF-8") {
    return {"67", {}, {}, {{triangleFile, content}}, {"LC_ALL=" + locale}};
}

// 100 rows of 63-bit numbers from a linear congruential generator; the best
// path sum passes 64 bits.
std::string generatedTriangle() {
    // The fixed start makes the same 5050 numbers on each run. The sum expected by
    // GeneratedHundredRows holds for this start and these constants alone.
    std::uint64_t x = 67;
    std::string text;
    for (int n = 1; n <= 100; ++n) {
        for (int j = 0; j < n; ++j) {
            // Unsigned arithmetic wraps modulo 2^64, which is the generator's modulus.
            x = x * 6364136223846793005u + 1442695040888963407u;
            if (j > 0) text += ' ';
            text += std::to_string(x >> 1);
        }
        text += '\n';
    }
    return text;
}

// The best sums grow row by row: 3, then 10 7, then 12 14 13, then 20 19 23 16, so the answer is
// 23 (3 + 7 + 4 + 9).
const std::string fourRows = "3\n7 4\n2 4 6\n8 5 9 3\n";

const std::string noParse = "67: Parse.readInteger: no parse\n";
// Expected for a file of no bytes. A lone line feed already makes one empty row and gives
// emptyLastRow instead.
const std::string emptyFile = "67: List.foldLeft1: empty list\n";
const std::string emptyLastRow = "67: List.maximum: empty list\n";
// The same text is expected for invalid bytes and for a character cut off at the end, in whichever
// locale.
const std::string undecodable =
    "67: p067_triangle.txt: File.read: invalid argument (invalid byte sequence)\n";

// A best sum is the entry plus the larger of its two neighbours above, with a zero standing past
// each end of the row above. So -5 over -1 -2 gives -1 (0 - 1). A row is cut to one entry more
// than the best sums above it: 1 over 2 3 4 drops the 4 and gives 4. After an empty row one entry
// is left, so 5, an empty line and 1 2 give 1. A malformed word matters only if it feeds the final
// row: 1, then 2 x, then 3 gives 6.
const std::vector<harness::Case> cases = {
    {"SingleNumber", withTriangle("5\n"), "5\n"},
    {"FourRows", withTriangle(fourRows), "23\n"},
    {"NoFinalLineFeed", withTriangle("3\n7 4\n2 4 6\n8 5 9 3"), "23\n"},
    {"CarriageReturnsBeforeLineFeeds", withTriangle("3\r\n7 4\r\n2 4 6\r\n8 5 9 3\r\n"), "23\n"},
    {"WhiteSpaceAtLineEnds", withTriangle("  3\t\n\t7  4 \n2 4 6\r\n 8 5 9 3   \n"), "23\n"},
    {"RowLongerThanAboveIsCut", withTriangle("1\n2 3 4\n"), "4\n"},
    {"EmptyLineInsideLeavesAnEmptyRow", withTriangle("5\n\n1 2\n"), "1\n"},
    {"RowsGrowAgainAfterAnEmptyRow", withTriangle("5\n\n1 2\n3 4 5\n"), "5\n"},
    {"ZeroAtTheEndsTakesPart", withTriangle("-5\n-1 -2\n"), "-1\n"},
    {"HexOctalParenthesesAndLeadingZeros",
     withTriangle("0x10\n0o17 (7)\n(-7) 0X1f 0O7\n((0012)) 0xAbC (-3) -0x10\n"), "2810\n"},
    {"NumbersPast64Bits", withTriangle("123456789012345678901234567890\n1 99999999999999999999\n"),
     "123456789112345678901234567889\n"},
    {"UnicodeSpaceSeparators",
     withTriangle("\u3000 1\u00A0\n\t2\u16803\v\f\n"
                  "4\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A5\u202F6\u205F\r\n"),
     "10\n"},
    {"GeneratedHundredRows", withTriangle(generatedTriangle()), "686061405323896207178\n"},
    {"CombiningMarkInADroppedWord", withTriangle("5\n1 2 \u00CA\u0304\n3 4 5\n"), "12\n"},
    {"NumeralOfAHundredThousandDigits", withTriangle(std::string(100'000, '9') + "\n1\n"),
     "1"s + std::string(100'000, '0') + "\n"},
    {"SampleTriangle", withTriangle(harness::expected("../../samples/p067_triangle.txt")), "1237\n"},
    {"AsciiUnderTheCLocale", withTriangle(fourRows, "C"), "23\n"},
    {"AsciiUnderThePosixLocale", withTriangle("\v3\f\n7\t4\r\n", "POSIX"), "10\n"},
    {"IgnoresArgumentsAndInput", {"67", {"other.txt"}, "1\n", {{triangleFile, fourRows}}, {"LC_ALL=C.UTF-8"}},
     "23\n"},

    // Failures, the first that applies of: open, decode, no rows, empty
    // final best-sum row, malformed word that reaches the final row.
    {"MissingFile", {"67", {}, {}, {}, {"LC_ALL=C.UTF-8"}}, "", 1,
     "67: p067_triangle.txt: File.open: does not exist (No such file or directory)\n"},
    {"InvalidUtf8", withTriangle("1\n\xFF 2\n"), "", 1, undecodable},
    {"Utf8CutOffAtTheEnd", withTriangle("1\n2 3\xC2"), "", 1, undecodable},
    {"Utf8CutOffAfterACompleteCharacter", withTriangle("1\n2 3\xC2\xA0\xC2"), "", 1, undecodable},
    {"InvalidUtf8InADroppedWord", withTriangle("1\n2 3 \xFF\n"), "", 1, undecodable},
    {"InvalidUtf8BeforeMalformedWordsAndAnEmptyLastLine", withTriangle("x\n\xE2\x80\n\n"), "", 1,
     undecodable},
    {"NonAsciiUnderTheCLocale", withTriangle("1\n2\u00A03\n", "C"), "", 1, undecodable},
    {"EmptyFile", withTriangle(""), "", 1, emptyFile},
    {"EmptyLastLine", withTriangle("5\n\n"), "", 1, emptyLastRow},
    {"LastLineOfWhiteSpaceOnly", withTriangle("5\n \t\u3000\r\n"), "", 1, emptyLastRow},
    {"LoneLineFeed", withTriangle("\n"), "", 1, emptyLastRow},
    {"EmptyLastRowBeforeMalformedWords", withTriangle("x\n+1 y\n\n"), "", 1, emptyLastRow},
    {"MalformedWordThatCounts", withTriangle("1\nx 2\n3\n"), "", 1, noParse},
    {"PlusSign", withTriangle("+5\n"), "", 1, noParse},
    {"SignOutsideParentheses", withTriangle("-(7)\n"), "", 1, noParse},
    {"DecimalPoint", withTriangle("1.0\n"), "", 1, noParse},
    {"Exponent", withTriangle("1e3\n"), "", 1, noParse},
    {"PrefixWithoutDigits", withTriangle("0x\n"), "", 1, noParse},
    {"DigitOutsideTheBase", withTriangle("0o8\n"), "", 1, noParse},
    {"UnmatchedParenthesis", withTriangle("1\n(2 3\n"), "", 1, noParse},
    {"CommaIsNotWhiteSpace", withTriangle("1\n2,3\n"), "", 1, noParse},
    {"LineSeparatorIsNotWhiteSpace", withTriangle("1\n2 3\u2028\n"), "", 1, noParse},
    {"NullCharacterIsNotWhiteSpace", withTriangle("1\n2 \0\n"s), "", 1, noParse},
    {"DroppedMalformedWordIsNeverParsed", withTriangle("5\n1 2 x\n"), "7\n"},
    {"DroppedNullCharacterIsNeverParsed", withTriangle("1\n2 3 \0\n"s), "4\n"},
    {"MalformedWordFeedingOnlyDroppedEntries", withTriangle("1\n2 x\n3\n"), "6\n"},
    {"MalformedWordAboveAnEmptyRow", withTriangle("x\n\n1 2\n"), "1\n"},
};

// Under locales made at test time. In BIG5-HKSCS the sequence 0x88 0x62
// stands for two characters (U+00CA and the combining U+0304).
const std::string big5Hkscs = "zh_HK.BIG5-HKSCS";

// The odd characters stand in a third word under a single number, which is cut, so they must
// decode but are not parsed. In 5, 1 2 and 3 4 5 the sums go 5, then 6 7, then 9 11 12. The s
// suffix keeps a literal whole past its null character.
const std::vector<harness::Case> big5HkscsCases = {
    {"AsciiRows", withTriangle(fourRows, big5Hkscs), "23\n"},
    {"DoubleByteCharacterInADroppedWord", withTriangle("1\n2 3 \xA4\x40\n", big5Hkscs), "4\n"},
    {"TwoCharacterSequenceInADroppedWord", withTriangle("5\n1 2 \x88\x62\n3 4 5\n", big5Hkscs), "12\n"},
    {"NullCharacterAfterATwoCharacterSequence", withTriangle("5\n1 2 \x88\x62\0\n3 4 5\n"s, big5Hkscs),
     "12\n"},
    {"TwoCharacterSequenceAtTheEnd", withTriangle("1\n2 3 \x88\x62", big5Hkscs), "4\n"},
    {"CutOffAfterATwoCharacterSequence", withTriangle("1\n2 3 \x88\x62\x88", big5Hkscs), "", 1, undecodable},
    {"InvalidByte", withTriangle("1\n2 3 \xFF\n", big5Hkscs), "", 1, undecodable},
};

// In EUC-JISX0213 each of 25 codes stands for a letter and a combining mark;
// glibc hands out the mark again and again unless the decoding moves on.
const std::string eucJisx0213 = "ja_JP.EUC-JISX0213";

// eucJisx0213Cases makes one case of each code, so a code added here is tested without further
// change.
const std::vector<std::string> twoCharacterCodes = {
    "\xA4\xF7", "\xA4\xF8", "\xA4\xF9", "\xA4\xFA", "\xA4\xFB", "\xA5\xF7", "\xA5\xF8",
    "\xA5\xF9", "\xA5\xFA", "\xA5\xFB", "\xA5\xFC", "\xA5\xFD", "\xA5\xFE", "\xA6\xF8",
    "\xAB\xC4", "\xAB\xC8", "\xAB\xC9", "\xAB\xCA", "\xAB\xCB", "\xAB\xCC", "\xAB\xCD",
    "\xAB\xCE", "\xAB\xCF", "\xAB\xE5", "\xAB\xE6"};

// Spells bytes as hexadecimal digits for use in a case name, since googletest takes only letters,
// digits and underscores there: the bytes 0xA4 0xF7 become "A4F7".
std::string hex(const std::string& bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    // Unsigned, because a plain char may be negative from 0x80 up and would index outside the
    // digits. 0xA4 gives 10 and 4, hence "A4".
    for (const unsigned char byte : bytes) {
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 15]);
    }
    return text;
}

// A run away from the decoding grows without end: it must not go on long.
harness::Invocation briefly(harness::Invocation call) {
    call.timeLimit = std::chrono::seconds{10};
    return call;
}

std::vector<harness::Case> eucJisx0213Cases() {
    std::vector<harness::Case> cases = {
        {"AsciiRows", withTriangle(fourRows, eucJisx0213), "23\n"},
        {"TwoCharacterCodeInADroppedWord", withTriangle("5\n1 2 \xA4\xF7\n3 4 5\n", eucJisx0213), "12\n"},
        {"TwoCharacterCodesInARow", withTriangle("5\n1 2 \xA4\xF7\xAB\xE6\xA4\xF7x\n3 4 5\n", eucJisx0213),
         "12\n"},
        {"NullCharacterAfterATwoCharacterCode", withTriangle("5\n1 2 \xA4\xF7\0\n3 4 5\n"s, eucJisx0213),
         "12\n"},
        {"TwoCharacterCodeInAWordThatCounts", withTriangle("1\n\xA4\xF7 3\n", eucJisx0213), "", 1, noParse},
        {"CutOffAfterATwoCharacterCode", withTriangle("1\n2 3 \xA4\xF7\xA4", eucJisx0213), "", 1, undecodable},
    };
    // The file ends right after the code, with no line feed, so the combining mark is the last
    // thing decoded. The code is a dropped third word, which leaves 1 + 3 = 4.
    for (const std::string& code : twoCharacterCodes)
        cases.push_back({"Code" + hex(code) + "AtTheEnd", withTriangle("1\n2 3 " + code, eucJisx0213), "4\n"});
    // Comes after the loop so that the generated cases get the short limit too.
    for (harness::Case& c : cases) c.call = briefly(c.call);
    return cases;
}

// TCVN5712-1 holds a letter back in the state for a combining mark that may
// follow (0xB3, the combining acute accent, makes "a" U+00E1).
const std::string tcvn5712 = "vi_VN.TCVN5712-1";

// A held-back letter must still come out when the file ends or a line feed follows. As a third
// word under one number it is dropped (1 + 3 = 4), while as a second word it counts and fails to
// parse.
const std::vector<harness::Case> tcvn5712Cases = {
    {"AsciiRows", withTriangle(fourRows, tcvn5712), "23\n"},
    {"LetterWithCombiningMarkInADroppedWord", withTriangle("5\n1 2 a\xB3\n3 4 5\n", tcvn5712), "12\n"},
    {"LetterHeldBackAtTheEnd", withTriangle("1\n2 3 a", tcvn5712), "4\n"},
    {"LetterHeldBackInAWordThatCounts", withTriangle("1\n2 a\n", tcvn5712), "", 1, noParse},
};

// Runs a case under the made locale that its LC_ALL names.
class MadeLocaleCase : public testing::TestWithParam<harness::Case> {};

TEST_P(MadeLocaleCase, Behaves) {
    // A copy, since GetParam returns a const reference and the environment is extended below.
    harness::Case c = GetParam();
    const std::string setting = "LC_ALL=";
    const auto named = std::find_if(c.call.env.begin(), c.call.env.end(),
                                    [&](const std::string& e) { return e.starts_with(setting); });
    // Stops a case without LC_ALL here, before the end iterator is dereferenced.
    ASSERT_NE(named, c.call.env.end());
    const harness::MadeLocale& locale = harness::madeLocale(named->substr(setting.size()));
    ASSERT_TRUE(locale.made()) << locale.problem();
    // glibc looks for the locale named by LC_ALL in the LOCPATH directory. The push_back may move
    // the strings, so named must not be used after it.
    c.call.env.push_back("LOCPATH=" + locale.dir().string());
    harness::check(c);
}

// A run of 67 whose "p067_triangle.txt" the given step makes, for the file
// kinds that are not plain files with contents.
harness::Invocation withTriangleMadeBy(std::function<void(const fs::path&)> makeTriangle) {
    harness::Invocation call = withTriangle("");
    // Drops the empty plain file that withTriangle put in the list, leaving the name free for the
    // step.
    call.files.clear();
    // Captured by value: the lambda is called after this function has returned, when a reference
    // to the parameter would dangle.
    call.setUp = [makeTriangle](const fs::path& dir) { makeTriangle(dir / triangleFile); };
    return call;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program67, ProgramCase, testing::ValuesIn(cases), harness::caseName);
INSTANTIATE_TEST_SUITE_P(Big5Hkscs, MadeLocaleCase, testing::ValuesIn(big5HkscsCases), harness::caseName);
// This list comes from a function, as part of it is built in a loop.
INSTANTIATE_TEST_SUITE_P(EucJisx0213, MadeLocaleCase, testing::ValuesIn(eucJisx0213Cases()), harness::caseName);
INSTANTIATE_TEST_SUITE_P(Tcvn5712, MadeLocaleCase, testing::ValuesIn(tcvn5712Cases), harness::caseName);

TEST(Program67Files, DirectoryInPlaceOfTheFile) {
    // Linux lets a directory be opened for reading, yet the failure expected here is one of
    // File.open, not of File.read.
    harness::check({"Directory", withTriangleMadeBy([](const fs::path& triangle) { fs::create_directory(triangle); }),
                    "", 1, "67: p067_triangle.txt: File.open: inappropriate type (is a directory)\n"});
}

// Unprivileged, since the superuser reads files without read permission.
TEST(Program67Files, UnreadableFile) {
    harness::Invocation call = withTriangleMadeBy([](const fs::path& triangle) {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the permissions go. The contents are valid, which leaves the missing permission as the
        // one reason to fail.
        std::ofstream(triangle) << "5\n";
        fs::permissions(triangle, fs::perms::none);
    });
    call.unprivileged = true;
    harness::check({"Unreadable", call, "", 1,
                    "67: p067_triangle.txt: File.open: permission denied (Permission denied)\n"});
}
