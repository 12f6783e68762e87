// 62 beside its int64_t twin: the same five nested walks over the cubes,
// the order test before the digit-permutation test of neighbours.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The program's main steps aside under another name, while its slot, cubes and PermutedCubes stay
// usable below. Names inside int64 hide the program's namesakes.
#define main program_main
#include "bignum/62.cpp"
#undef main

#include "bench/twin.hpp"

namespace {

namespace int64 {

using PermutedCubes = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

const std::vector<std::int64_t>& cubes() {
    static const std::vector<std::int64_t> values = [] {
        std::vector<std::int64_t> list;
        // The cubes run from 71060831288 to 999700029999, in ascending order and well within
        // int64_t.
        for (std::int64_t n = 4142; n <= 9999; ++n) list.push_back(n * n * n);
        return list;
    }();
    return values;
}

// True when no character occurs more often in text than in taken. "12" less "112" is empty, but
// "112" less "12" leaves a 1.
bool differenceIsEmpty(const std::string& text, const std::string& taken) {
    std::array<int, 11> surplus{};
    for (const char c : text) ++surplus[slot(c)];
    for (const char c : taken) --surplus[slot(c)];
    return std::ranges::none_of(surplus, [](int count) { return count > 0; });
}

bool isDigitPermutation(std::int64_t x, std::int64_t y) {
    const std::string textX = std::to_string(x), textY = std::to_string(y);
    // Both directions are needed, as a one-sided test would accept a number whose digits are only
    // part of the other's.
    return differenceIsEmpty(textX, textY) && differenceIsEmpty(textY, textX);
}

std::optional<PermutedCubes> firstPermutedCubes() {
    for (const std::int64_t a : cubes()) {
        for (const std::int64_t b : cubes()) {
            // The order test spares most pairs two string conversions. Comparing neighbours alone
            // is enough, because being a digit permutation carries over from a to b to c and so
            // on. As every list ascends, the first hit has the smallest possible a.
            if (!(a < b) || !isDigitPermutation(a, b)) continue;
            for (const std::int64_t c : cubes()) {
                if (!(b < c) || !isDigitPermutation(b, c)) continue;
                for (const std::int64_t d : cubes()) {
                    if (!(c < d) || !isDigitPermutation(c, d)) continue;
                    for (const std::int64_t e : cubes()) {
                        if (!(d < e) || !isDigitPermutation(d, e)) continue;
                        return PermutedCubes{a, b, c, d, e};
                    }
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace int64

// The cubes of 5027, 7061, 7202, 8288 and 8384.
const int64::PermutedCubes expected{127035954683, 352045367981, 373559126408, 569310543872, 589323567104};

}  // namespace

int main(int argc, char** argv) {
    cubes();  // both lists are built before the timing starts
    int64::cubes();
    return twin::run(argc, argv,
                     {{"62",
                       [] {
                           const PermutedCubes found = firstPermutedCubes();
                           benchmark::DoNotOptimize(found);
                           // The program's tuple is a type of its own, so the expected values are
                           // unpacked and rebuilt as that type before comparing.
                           const auto& [a, b, c, d, e] = expected;
                           twin::check(found == PermutedCubes{a, b, c, d, e}, "program");
                       },
                       [] {
                           const std::optional<int64::PermutedCubes> found = int64::firstPermutedCubes();
                           benchmark::DoNotOptimize(found);
                           // An empty optional never equals a value, so a search that finds
                           // nothing also counts as wrong.
                           twin::check(found == expected, "twin");
                       }}});
}
