// Includes a whole program with its main renamed, so that it does not clash with the test
// runner's, and checks an ordering of names that is true for "before or equal", an insertion into
// a null-terminated list and the sum of a name's letter values.
#define main program_main
#include "fixed/22.cpp"
#undef main

#include <gtest/gtest.h>

TEST(StringCompare, FirstDifferingCharacterDecides) {
    EXPECT_TRUE(string_compare("ABC", "ABD"));
    EXPECT_FALSE(string_compare("ABD", "ABC"));
    EXPECT_TRUE(string_compare("AZZ", "B"));
    EXPECT_FALSE(string_compare("B", "AZZ"));
}

TEST(StringCompare, EqualNamesCompareTrue) {
    EXPECT_TRUE(string_compare("MARY", "MARY"));
    EXPECT_TRUE(string_compare("", ""));
}

TEST(StringCompare, ProperPrefixSortsFirstOnly) {
    EXPECT_TRUE(string_compare("ANN", "ANNA"));
    EXPECT_FALSE(string_compare("ANNA", "ANN"));
    EXPECT_TRUE(string_compare("", "A"));
    EXPECT_FALSE(string_compare("A", ""));
}

TEST(StringCompare, CharactersCompareAsSignedBytes) {
    // As signed chars "\x80" is -128 and "\xff" is -1, both below 'A' at 65; an unsigned
    // comparison would turn the first two results round.
    EXPECT_TRUE(string_compare("\x80", "A"));
    EXPECT_FALSE(string_compare("A", "\xff"));
    EXPECT_TRUE(string_compare("\x80", "\xff"));
}

TEST(Insert, MovesLaterEntriesAndTheTerminatorOn) {
    // The terminator moves from index 2 to index 3, so the list must have room for one entry more.
    NameList list{"A", "C", nullptr};
    insert(list, "B", 1);
    EXPECT_STREQ(list[0], "A");
    EXPECT_STREQ(list[1], "B");
    EXPECT_STREQ(list[2], "C");
    EXPECT_EQ(list[3], nullptr);
}

TEST(Insert, AtTheTerminatorAppends) {
    NameList list{"A", "B", "C", "D", "E", nullptr};
    insert(list, "F", 5);
    EXPECT_STREQ(list[5], "F");
    EXPECT_EQ(list[6], nullptr);
}

TEST(NameValue, LettersCountTheirPlaceInTheAlphabet) {
    EXPECT_EQ(name_value(""), 0);
    EXPECT_EQ(name_value("A"), 1);
    EXPECT_EQ(name_value("Z"), 26);
    EXPECT_EQ(name_value("COLIN"), 3 + 15 + 12 + 9 + 14);
}
