// The largest sum of a path from the top to the bottom of the triangle of
// numbers in "p067_triangle.txt", each step going to one of the two numbers
// next to it in the row below. The rows are worked through from the top
// down, keeping the best sum of a path that ends at each position.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstddef>
#include <cstdio>
#include <cuchar>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exit_checks.hpp"
#include "failure.hpp"
#include "frame.hpp"
#include "integer.hpp"
#include "parse.hpp"
#include "show.hpp"

namespace {

constexpr const char* triangleFile = "p067_triangle.txt";

// A row of the triangle, or the best sums of the paths ending at each
// position of the row reached so far.
using Row = std::vector<Integer>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Exhausted memory ends the program as everywhere else.
[[noreturn]] void failOpen(int error) {
    if (error == ENOMEM) common::reportOutOfMemory();
    throw Failure(openFailureMessage(triangleFile, error));
}

// The bytes of the file. A directory of that name opens for reading, so it
// is refused here as the wrong type of file.
std::string readFileBytes() {
    const FileHandle file(std::fopen(triangleFile, "rb"));
    if (!file) failOpen(errno);
    struct stat status {};
    if (fstat(fileno(file.get()), &status) != 0) failOpen(errno);
    if (S_ISDIR(status.st_mode)) failOpen(EISDIR);
    std::string bytes;
    std::vector<char> buffer(std::size_t{1} << 16);  // on the heap, so that a small stack suffices
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get()))
        bytes.append(buffer.data(), count);
    if (std::ferror(file.get())) failOpen(errno);
    return bytes;
}

// The characters of the bytes in the locale's encoding, each one char32_t
// code point. A sequence that the encoding rejects, or one cut off by the
// end of the file, fails.
//
// One byte sequence can stand for more than one character (in BIG5-HKSCS
// and EUC-JISX0213 a letter and a combining mark): mbrtoc32 consumes the
// bytes with the first and hands out the pending one without consuming any,
// as (size_t)-3, which glibc reports as 0 with a character other than null.
// A real null character also gives 0, and consumes its byte. An encoding may
// also hold a character back in the state without storing one (TCVN5712-1
// keeps the last letter for a combining mark that could follow); what the
// state still holds when the bytes run out is drawn out by a null byte that
// stays unconsumed.
//
// Every call makes progress, whatever the library reports. A character
// handed out without consuming bytes is the one that the state held, so the
// state is then back at its start; where the library leaves it elsewhere
// (EUC-JISX0213 leaves it as it was, and would hand out the same character
// without end), it is reset. From the initial state nothing is pending, so a
// character handed out there without consuming bytes is a sequence that the
// library cannot decode.
std::u32string decodeText(std::string_view bytes) {
    constexpr std::size_t rejected = static_cast<std::size_t>(-1);
    constexpr std::size_t incomplete = static_cast<std::size_t>(-2);
    constexpr std::size_t handedOut = static_cast<std::size_t>(-3);
    constexpr char32_t noCharacter = 0xFFFF'FFFF;  // outside Unicode: left as it is when none is stored
    static constexpr char nullByte[] = {'\0'};
    std::u32string text;
    std::mbstate_t state{};
    while (!bytes.empty() || !std::mbsinit(&state)) {
        const bool drawingOut = bytes.empty();
        const bool nothingPending = std::mbsinit(&state);
        const std::string_view input = drawingOut ? std::string_view(nullByte, 1) : bytes;
        char32_t c = noCharacter;
        const std::size_t length = std::mbrtoc32(&c, input.data(), input.size(), &state);
        if (length == rejected || length == incomplete) throw Failure(decodeFailureMessage(triangleFile));
        const bool consumedNone = length == handedOut || (length == 0 && c != 0);
        if (consumedNone && nothingPending) throw Failure(decodeFailureMessage(triangleFile));
        if (drawingOut && !consumedNone) break;
        if (c != noCharacter) text.push_back(c);
        if (consumedNone)
            state = std::mbstate_t{};
        else
            bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

// The whole text of the file.
std::u32string readTriangleFile() { return decodeText(readFileBytes()); }

// The text split at each line feed; what follows the last one is a line only
// when it is not empty.
std::vector<std::u32string_view> textLines(std::u32string_view text) {
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(U'\n');
        lines.push_back(text.substr(0, end));
        if (end == std::u32string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The line split at runs of white space, with no empty words.
std::vector<std::u32string_view> lineWords(std::u32string_view line) {
    std::vector<std::u32string_view> words;
    auto position = line.begin();
    while (true) {
        const auto start = std::find_if_not(position, line.end(), isWhiteSpace);
        if (start == line.end()) break;
        position = std::find_if(start, line.end(), isWhiteSpace);
        words.emplace_back(start, position);
    }
    return words;
}

// The word in UTF-8, the text that the decimal parse reads.
std::string utf8Text(std::u32string_view word) {
    constexpr unsigned char leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    text.reserve(word.size());
    for (const char32_t c : word) {
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        text += static_cast<char>(leadBits[following] | (c >> (6 * following)));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
    }
    return text;
}

// How many leading entries of each row reach the final best-sum row. The
// best-sum row after a row has min(its length before + 1, the row's length)
// entries, and its entry j is built from entries j - 1 and j of the one
// before; so the entries of a row that reach the end are those below the
// smallest best-sum length from that row down.
std::vector<std::size_t> reachingEntries(const std::vector<std::vector<std::u32string_view>>& words) {
    std::vector<std::size_t> counts(words.size());
    for (std::size_t r = 0; r < words.size(); ++r)
        counts[r] = r == 0 ? words[r].size() : std::min(counts[r - 1] + 1, words[r].size());
    for (std::size_t r = counts.size(); r-- > 1;) counts[r - 1] = std::min(counts[r - 1], counts[r]);
    return counts;
}

// The rows in file order, one number per word of a line. Only the numbers
// whose entries reach the final best-sum row are parsed: each row is cut to
// those entries, and the best-sum rows of the cut rows are the leading parts
// of the full ones, down to the same final row.
std::vector<Row> parseTriangle(std::u32string_view text) {
    std::vector<std::vector<std::u32string_view>> words;
    for (const std::u32string_view line : textLines(text)) words.push_back(lineWords(line));
    const std::vector<std::size_t> reaching = reachingEntries(words);
    std::vector<Row> rows(words.size());
    for (std::size_t r = 0; r < words.size(); ++r)
        for (std::size_t j = 0; j < reaching[r]; ++j) rows[r].push_back(readInteger(utf8Text(words[r][j])));
    return rows;
}

// Entry j of the result is row[j] + max(acc[j - 1], acc[j]), a missing entry
// of acc counting as 0, for the min(length of acc + 1, length of row)
// positions that both have.
Row mergeTriangleRow(const Row& acc, const Row& row) {
    const Integer zero = 0;
    const std::size_t length = std::min(acc.size() + 1, row.size());
    Row merged;
    merged.reserve(length);
    for (std::size_t j = 0; j < length; ++j) {
        const Integer& left = j == 0 ? zero : acc[j - 1];
        const Integer& right = j == acc.size() ? zero : acc[j];
        merged.push_back(row[j] + std::max(left, right));
    }
    return merged;
}

Integer bestPathSum(std::u32string_view text) {
    const Row best = foldLeft1(parseTriangle(text), mergeTriangleRow);
    return maximum(best);
}

void reportBestPath(std::u32string_view text) { printLine(show(bestPathSum(text))); }

}  // namespace

int main(int, char** argv) {
    // The file is decoded in the encoding of the locale that the environment names.
    std::setlocale(LC_ALL, "");
    return runProgram(argv[0], [] { reportBestPath(readTriangleFile()); });
}
