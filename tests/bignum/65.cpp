// Checks the evaluation of a continued fraction for e from its innermost term outward, with main
// renamed for the include. Each term t turns the pair (p, q) into (t * p + q, p), so the order of
// the terms matters.
#define main program_main
#include "bignum/65.cpp"
#undef main

#include <gtest/gtest.h>

TEST(FoldConvergent, EmptyTermListGivesTheStartPair) {
    EXPECT_EQ(foldConvergent({68, 67}, {}), ConvergentPair(68, 67));
}

TEST(FoldConvergent, SingleTermTwo) { EXPECT_EQ(foldConvergent({3, 1}, {2}), ConvergentPair(7, 3)); }

TEST(FoldConvergent, TermsFoldFirstToLast) {
    // 1 + 1 / (2 + 1 / (3 / 1)) = 10 / 7, folded from the inside out.
    EXPECT_EQ(foldConvergent({3, 1}, {2, 1}), ConvergentPair(10, 7));
}

TEST(ETermsInsideOut, GroupsOfOneKOneThenTwo) {
    const std::vector<Integer> terms = eTermsInsideOut();
    // The start pair 68/67 already holds the last group, 1 + 1 / (66 + 1 / 1), so 97 of the 100
    // terms remain.
    ASSERT_EQ(terms.size(), 97u);
    const std::vector<Integer> head(terms.begin(), terms.begin() + 6), tail(terms.end() - 4, terms.end());
    EXPECT_EQ(head, (std::vector<Integer>{1, 64, 1, 1, 62, 1}));
    EXPECT_EQ(tail, (std::vector<Integer>{1, 2, 1, 2}));
}

TEST(ETermsInsideOut, FoldsToTheHundredTermConvergent) {
    const auto [p, q] = foldConvergent({68, 67}, eTermsInsideOut());
    EXPECT_EQ(p.toString(), "6963524437876961749120273824619538346438023188214475670667");
    EXPECT_EQ(q.toString(), "2561737478789858711161539537921323010415623148113041714756");
}

TEST(NumeratorDigitSum, OfTheHundredTermConvergent) { EXPECT_EQ(numeratorDigitSum(), 272); }
