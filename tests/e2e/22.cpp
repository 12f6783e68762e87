/*
 * Runs program 22 on one to six names and checks three blocks of output: the names as given, a
 * line for each comparison, and the names sorted. Other counts must end with the usage text and
 * status 1.
 */
#include "e2e.hpp"

namespace {

const std::string usage = "usage: 22 NAME... (one to six names)\n";

// A comparison line holds the new name and then a sorted one, scanned from the front until the
// place is found. Six names in order therefore take 1 + 2 + 3 + 4 + 5 = 15 comparisons, and in
// reverse order 5.
const std::vector<harness::Case> cases = {
    {"SixNames",
     {"22", {"MARY", "PATRICIA", "LINDA", "BARBARA", "ELIZABETH", "JENNIFER"}},
     "MARY\nPATRICIA\nLINDA\nBARBARA\nELIZABETH\nJENNIFER\n"
     "PATRICIA, MARY\nLINDA, MARY\nBARBARA, LINDA\nELIZABETH, BARBARA\nELIZABETH, LINDA\n"
     "JENNIFER, BARBARA\nJENNIFER, ELIZABETH\nJENNIFER, LINDA\n"
     "BARBARA\nELIZABETH\nJENNIFER\nLINDA\nMARY\nPATRICIA\n"},
    {"OneNameNeedsNoComparison", {"22", {"ZOE"}}, "ZOE\nZOE\n"},
    {"ProperPrefixSortsFirst", {"22", {"ANNA", "ANN", "ANNABEL"}},
     "ANNA\nANN\nANNABEL\nANN, ANNA\nANNABEL, ANN\nANNABEL, ANNA\nANN\nANNA\nANNABEL\n"},
    {"EqualNamesBothKept", {"22", {"BOB", "BOB"}}, "BOB\nBOB\nBOB, BOB\nBOB\nBOB\n"},
    {"SortedInputAppendsEachName", {"22", {"A", "B", "C", "D", "E", "F"}},
     "A\nB\nC\nD\nE\nF\n"
     "B, A\nC, A\nC, B\nD, A\nD, B\nD, C\nE, A\nE, B\nE, C\nE, D\nF, A\nF, B\nF, C\nF, D\nF, E\n"
     "A\nB\nC\nD\nE\nF\n"},
    {"ReversedInputInsertsEachFirst", {"22", {"F", "E", "D", "C", "B", "A"}},
     "F\nE\nD\nC\nB\nA\nE, F\nD, E\nC, D\nB, C\nA, B\nA\nB\nC\nD\nE\nF\n"},
    {"EmptyNameSortsFirst", {"22", {"MAX", ""}}, "MAX\n\n, MAX\n\nMAX\n"},
    {"HighBytesCompareAsSigned", {"22", {"ADA", "\xc3\x89MILE"}},
     "ADA\n\xc3\x89MILE\n\xc3\x89MILE, ADA\n\xc3\x89MILE\nADA\n"},
    {"NoNamesIsAUsageError", {"22"}, "", 1, usage},
    {"SevenNamesIsAUsageError", {"22", {"A", "B", "C", "D", "E", "F", "G"}}, "", 1, usage},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program22, ProgramCase, testing::ValuesIn(cases), harness::caseName);
