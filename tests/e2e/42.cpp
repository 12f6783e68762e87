/*
 * Runs program 42 on word files made for each case and checks which words it prints, with their
 * letter sums and the final count, or the message when the file cannot be read. Plain contents go
 * through withWords; directories, links and unreadable files are made by a step that runs as the
 * call's setUp.
 */
#include <filesystem>
#include <fstream>

#include "e2e.hpp"

namespace {

namespace fs = std::filesystem;

harness::Invocation withWords(const std::string& content) {
    return {"42", {}, {}, {{"p042_words.txt", content}}};
}

// A run of 42 whose "p042_words.txt" the given step makes.
harness::Invocation withWordFileMadeBy(std::function<void(const fs::path&)> makeFile) {
    harness::Invocation call{"42"};
    // The lambda holds its own copy of makeFile, because it runs after this function has returned.
    call.setUp = [makeFile](const fs::path& dir) { makeFile(dir / "p042_words.txt"); };
    return call;
}

// SKY counts 19 + 11 + 25 = 55, a triangle number. In the 16383-character case, 16381 commas, a
// quote and the A use up the limit, so the C and the closing quote are lost and the word counts 1.
const std::vector<harness::Case> cases = {
    {"TriangleWordsWithQuotesAndCount",
     withWords(R"("SKY","A","B","HOUSE","QUESTION","OTHER","GARDEN","HIS","WINDOW")"),
     "\"SKY\": 55\n\"A\": 1\n\"QUESTION\": 120\n\"OTHER\": 66\n\"HIS\": 36\n5\n"},
    {"FirstLineOnlyItsLineFeedJoinsTheLastWord", withWords("\"B\",\"C\"\n\"A\""),
     "\"C\"\n: 3\n1\n"},
    {"ReadsAtMost16383Characters", withWords(std::string(16381, ',') + "\"AC\""), "\"A: 1\n1\n"},
    {"LineFeedAfter16383CharactersIsNotRead", withWords(std::string(16378, ',') + "\"SKY\"\n"),
     "\"SKY\": 55\n1\n"},
    {"EmptyPiecesAreSkipped", withWords(R"(,,"A",,,"J",)"), "\"A\": 1\n\"J\": 10\n2\n"},
    // Z counts 26 (26 + 2 = 28 is a triangle number, 26 is not); '@' and '[',
    // next to A and Z, add nothing.
    {"LettersAtBothEndsOfTheAlphabet", withWords(R"("ZB","Z","@A[")"), "\"ZB\": 28\n\"@A[\": 1\n2\n"},
    {"WordsWithoutCapitalsHaveValueZero", withWords(R"("","abc")"), "\"\": 0\n\"abc\": 0\n2\n"},
    {"LoneLineFeedIsOneWordOfValueZero", withWords("\n"), "\n: 0\n1\n"},
    {"EmptyFileHasNoWords", withWords(""), "0\n"},
    {"MissingFile", {"42"}, "", 1, "42: cannot read p042_words.txt: No such file or directory\n"},
    {"DirectoryOfThatName", withWordFileMadeBy([](const fs::path& file) { fs::create_directory(file); }),
     "", 1, "42: cannot read p042_words.txt: Is a directory\n"},
    {"SymbolicLinkLoop",
     withWordFileMadeBy([](const fs::path& file) { fs::create_symlink(file.filename(), file); }), "", 1,
     "42: cannot read p042_words.txt: Too many levels of symbolic links\n"},
    {"IgnoresArgumentsAndInput", {"42", {"other.txt"}, "\"A\"", {{"p042_words.txt", "\"SKY\""}}},
     "\"SKY\": 55\n1\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program42, ProgramCase, testing::ValuesIn(cases), harness::caseName);

// Unprivileged, since file permissions do not bind the superuser.
TEST(Program42Files, UnreadableFile) {
    // The text is written first, as the file could not be opened for writing once its permissions
    // are gone.
    harness::Invocation call = withWordFileMadeBy([](const fs::path& file) {
        std::ofstream(file) << "\"A\"";
        fs::permissions(file, fs::perms::none);
    });
    call.unprivileged = true;
    harness::check({"Unreadable", call, "", 1, "42: cannot read p042_words.txt: Permission denied\n"});
}
