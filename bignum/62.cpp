// Five cubes of 4142 to 9999, in increasing order, whose decimal digits are
// permutations of one another: the first five that the search meets.
#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "failure.hpp"
#include "frame.hpp"
#include "integer.hpp"
#include "show.hpp"

namespace {

using PermutedCubes = std::tuple<Integer, Integer, Integer, Integer, Integer>;

// (n * n) * n for n = 4142 to 9999, ascending; built on first use and shared
// by every level of the search.
const std::vector<Integer>& cubes() {
    static const std::vector<Integer> values = [] {
        std::vector<Integer> list;
        for (Integer n = 4142; n <= 9999; n += 1) list.push_back(n * n * n);
        return list;
    }();
    return values;
}

// Where a character of a decimal text (a digit or "-") is counted.
std::size_t slot(char c) { return c == '-' ? 10 : static_cast<std::size_t>(c - '0'); }

// The decimal text less taken (for each character of taken, the first
// remaining occurrence of that character removed) leaves nothing: no
// character occurs more often in text than in taken.
bool differenceIsEmpty(const std::string& text, const std::string& taken) {
    std::array<int, 11> surplus{};
    for (const char c : text) ++surplus[slot(c)];
    for (const char c : taken) --surplus[slot(c)];
    return std::ranges::none_of(surplus, [](int count) { return count > 0; });
}

// The decimal texts of x and y hold the same characters equally often: x less
// y leaves nothing, and then y less x leaves nothing.
bool isDigitPermutation(const Integer& x, const Integer& y) {
    const std::string textX = x.toString(), textY = y.toString();
    return differenceIsEmpty(textX, textY) && differenceIsEmpty(textY, textX);
}

// Hands each result to yield in enumeration order and stops as soon as yield
// returns false. Every level walks the cubes from the first; the order test
// comes before the permutation test with the neighbour of the level around.
template <class Yield>
void permutedCubes(Yield yield) {
    for (const Integer& a : cubes()) {
        for (const Integer& b : cubes()) {
            if (!(a < b) || !isDigitPermutation(a, b)) continue;
            for (const Integer& c : cubes()) {
                if (!(b < c) || !isDigitPermutation(b, c)) continue;
                for (const Integer& d : cubes()) {
                    if (!(c < d) || !isDigitPermutation(c, d)) continue;
                    for (const Integer& e : cubes()) {
                        if (!(d < e) || !isDigitPermutation(d, e)) continue;
                        if (!yield(PermutedCubes{a, b, c, d, e})) return;
                    }
                }
            }
        }
    }
}

// The search stops at the first result; there being none is a failure.
PermutedCubes firstPermutedCubes() {
    std::vector<PermutedCubes> found;
    permutedCubes([&found](const PermutedCubes& result) {
        found.push_back(result);
        return false;
    });
    return first(found);
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(firstPermutedCubes())); });
}
