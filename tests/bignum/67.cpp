// Tests a maximum path sum through a number triangle, with the program's source included directly
// and its main renamed so that its functions can be called from here. Text is parsed into rows,
// rows are folded from the top into best sums, and the largest sum of the last row is the answer.
// The remaining tests decode bytes under specially made locales, switching the process-wide
// character type for each call and returning to "C" afterwards.
#define main program_main
#include "bignum/67.cpp"
#undef main

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "locale.hpp"

using namespace std::string_literals;

TEST(MergeTriangleRow, FourRowExample) {
    // Each entry gains the larger of its two upper neighbours, with 0 standing in beyond either
    // end: 4 becomes 4 + max(10, 7) = 14 in the next case.
    EXPECT_EQ(mergeTriangleRow({3}, {7, 4}), (Row{10, 7}));
    EXPECT_EQ(mergeTriangleRow({10, 7}, {2, 4, 6}), (Row{12, 14, 13}));
    EXPECT_EQ(mergeTriangleRow({12, 14, 13}, {8, 5, 9, 3}), (Row{20, 19, 23, 16}));
}

TEST(MergeTriangleRow, RowLongerThanAbovePlusOneIsCut) {
    EXPECT_EQ(mergeTriangleRow({1}, {2, 3, 4}), (Row{3, 4}));
}

TEST(MergeTriangleRow, ShorterRowDropsTheRestOfBest) {
    EXPECT_EQ(mergeTriangleRow({4, 9, 2}, {1, 1}), (Row{5, 10}));
}

TEST(MergeTriangleRow, EmptyRowsAndGrowingAgain) {
    EXPECT_EQ(mergeTriangleRow({5}, {}), Row{});
    // With nothing above, one entry still survives, since the result holds at most one more entry
    // than the row above.
    EXPECT_EQ(mergeTriangleRow({}, {1, 2}), Row{1});
    EXPECT_EQ(mergeTriangleRow({1}, {3, 4, 5}), (Row{4, 5}));
}

TEST(MergeTriangleRow, ZeroAtEachEndTakesPart) {
    // The outside 0 beats -5 at both ends, so neither entry changes.
    EXPECT_EQ(mergeTriangleRow({-5}, {-1, -2}), (Row{-1, -2}));
}

TEST(ParseTriangle, LinesAndWords) {
    EXPECT_EQ(parseTriangle(U"3\n7 4\r\n2\u00A04\u30006"), (std::vector<Row>{{3}, {7, 4}, {2, 4, 6}}));
    // The empty second row cuts every path, so even the 1 above it is dropped.
    EXPECT_EQ(parseTriangle(U"1\n\n \n"), (std::vector<Row>{{}, {}, {}}));
    EXPECT_EQ(parseTriangle(U""), std::vector<Row>{});
}

TEST(ParseTriangle, KeepsOnlyEntriesThatReachTheLastRow) {
    // A malformed word is harmless where no path uses it: here x is the third entry of a row that
    // can hold two.
    EXPECT_EQ(parseTriangle(U"1\n2 3 x\n"), (std::vector<Row>{{1}, {2, 3}}));
    EXPECT_EQ(parseTriangle(U"1\n2 x\n3\n"), (std::vector<Row>{{1}, {2}, {3}}));
    EXPECT_EQ(parseTriangle(U"x\n\n1 2\n"), (std::vector<Row>{{}, {}, {1}}));
    EXPECT_EQ(parseTriangle(U"1\nx 2\n3\n\n"), (std::vector<Row>{{}, {}, {}, {}}));
}

TEST(ParseTriangle, MalformedWordThatReachesTheLastRowFails) {
    EXPECT_THROW(parseTriangle(U"1\nx 2\n3\n"), Failure);
}

TEST(BestPathSum, LargestEntryOfTheLastBestSumRow) {
    EXPECT_EQ(bestPathSum(U"3\n7 4\n2 4 6\n8 5 9 3\n"), 23);
    // The 5 on top is cut off by the empty row; below it 1 + 4 = 5 wins.
    EXPECT_EQ(bestPathSum(U"5\n\n1 2\n3 4 5\n"), 5);
}

// The characters of the bytes as decodeText gives them under a made locale.
std::u32string decodedUnder(const std::string& localeName, std::string_view bytes) {
    const harness::MadeLocale& locale = harness::madeLocale(localeName);
    // Throws because gtest's ASSERT macros need a function returning void.
    if (!locale.made()) throw std::runtime_error(locale.problem());
    // Must precede setlocale, which looks for the locale in this directory.
    setenv("LOCPATH", locale.dir().c_str(), 1);
    if (std::setlocale(LC_CTYPE, localeName.c_str()) == nullptr) throw std::runtime_error("no " + localeName);
    // The destructor runs after decodeText has finished, and also if it throws, so later tests
    // start from "C".
    struct BackToC {
        ~BackToC() { std::setlocale(LC_CTYPE, "C"); }
    } backToC;
    return decodeText(bytes);
}

// The 25 codes of EUC-JISX0213 that stand for two characters, with the
// characters of the standard's table.
const std::vector<std::pair<std::string, std::u32string>> eucJisx0213Pairs = {
    {"\xA4\xF7", U"\u304B\u309A"}, {"\xA4\xF8", U"\u304D\u309A"}, {"\xA4\xF9", U"\u304F\u309A"},
    {"\xA4\xFA", U"\u3051\u309A"}, {"\xA4\xFB", U"\u3053\u309A"}, {"\xA5\xF7", U"\u30AB\u309A"},
    {"\xA5\xF8", U"\u30AD\u309A"}, {"\xA5\xF9", U"\u30AF\u309A"}, {"\xA5\xFA", U"\u30B1\u309A"},
    {"\xA5\xFB", U"\u30B3\u309A"}, {"\xA5\xFC", U"\u30BB\u309A"}, {"\xA5\xFD", U"\u30C4\u309A"},
    {"\xA5\xFE", U"\u30C8\u309A"}, {"\xA6\xF8", U"\u31F7\u309A"}, {"\xAB\xC4", U"\u00E6\u0300"},
    {"\xAB\xC8", U"\u0254\u0300"}, {"\xAB\xC9", U"\u0254\u0301"}, {"\xAB\xCA", U"\u028C\u0300"},
    {"\xAB\xCB", U"\u028C\u0301"}, {"\xAB\xCC", U"\u0259\u0300"}, {"\xAB\xCD", U"\u0259\u0301"},
    {"\xAB\xCE", U"\u025A\u0300"}, {"\xAB\xCF", U"\u025A\u0301"}, {"\xAB\xE5", U"\u02E9\u02E5"},
    {"\xAB\xE6", U"\u02E5\u02E9"},
};

TEST(DecodeText, EucJisx0213CodeOfTwoCharactersGivesEachOnce) {
    const std::string locale = "ja_JP.EUC-JISX0213";
    for (const auto& [code, pair] : eucJisx0213Pairs) {
        EXPECT_EQ(decodedUnder(locale, code), pair);
        EXPECT_EQ(decodedUnder(locale, "1" + code + "2"), U"1" + pair + U"2");
    }
    // The s suffix keeps the bytes after the embedded NUL, which a plain literal would lose.
    EXPECT_EQ(decodedUnder(locale, "\xA4\xF7\xAB\xE6\0\xA4\xF7"s),
              U"\u304B\u309A\u02E5\u02E9\0\u304B\u309A"s);
}

TEST(DecodeText, Big5HkscsSequenceOfTwoCharacters) {
    const std::string locale = "zh_HK.BIG5-HKSCS";
    EXPECT_EQ(decodedUnder(locale, "\x88\x62"), U"\u00CA\u0304");
    // The blank after \0 keeps the 2 from joining the octal escape.
    EXPECT_EQ(decodedUnder(locale, "1\x88\x62\x88\x62\0 2"s), U"1\u00CA\u0304\u00CA\u0304\0 2"s);
}

// A letter is held back for a combining mark that may follow, and drawn out
// at the end.
TEST(DecodeText, Tcvn5712LetterHeldBack) {
    const std::string locale = "vi_VN.TCVN5712-1";
    // Input ends while the letter is still held, so it must be flushed.
    EXPECT_EQ(decodedUnder(locale, "a"), U"a");
    EXPECT_EQ(decodedUnder(locale, "a\xB3"), U"\u00E1");
    EXPECT_EQ(decodedUnder(locale, "1 a\n"), U"1 a\n");
}
