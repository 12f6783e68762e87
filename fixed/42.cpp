// Triangle words: the words of "p042_words.txt" whose letter values
// (A = 1 to Z = 26) add up to a triangle number.
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "exit_checks.hpp"

namespace {

const char* const fileName = "p042_words.txt";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool isPerfectSquare(int x) {
    const int r = static_cast<int>(std::sqrt(static_cast<double>(x)));
    return r * r == x;
}

// t = m(m + 1) / 2 for some m >= 0 exactly when 8t + 1 is a perfect square.
bool isTriangular(int n) { return isPerfectSquare(8 * n + 1); }

// Reports that the word file cannot be read, and why; the exit status to end
// with. Exhausted memory ends the program as everywhere else.
int cannotRead(int error) {
    if (error == ENOMEM) common::reportOutOfMemory();
    std::fprintf(stderr, "42: cannot read %s: %s\n", fileName, std::strerror(error));
    return 1;
}

}  // namespace

int main() {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName, "r"));
    if (!file) return cannotRead(errno);
    // Only the first line counts, at most 16383 characters of it; an empty file
    // leaves the line empty.
    std::array<char, 16384> line{};
    if (std::fgets(line.data(), static_cast<int>(line.size()), file.get()) == nullptr &&
        std::ferror(file.get()))
        return cannotRead(errno);

    // Every piece between commas is one word, its quotes (and a final line feed)
    // included; only the letters A to Z add to its value.
    int count = 0;
    for (const char* word = std::strtok(line.data(), ","); word != nullptr;
         word = std::strtok(nullptr, ",")) {
        int value = 0;
        for (std::size_t i = 0; i < std::strlen(word); ++i)
            if (word[i] >= 'A' && word[i] <= 'Z') value += word[i] - 64;
        if (isTriangular(value)) {
            ++count;
            std::printf("%s: %d\n", word, value);
        }
    }
    std::printf("%d\n", count);
    return 0;
}
