// How many starts from 3 to 1000000 have a digit-factorial chain of exactly
// sixty distinct terms, with every chain length met kept in one memo map.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "failure.hpp"
#include "frame.hpp"
#include "integer.hpp"
#include "ordered_map.hpp"
#include "show.hpp"

namespace {

using ChainLengths = std::map<Integer, Integer>;

// The members of the loops in which every chain ends, with their loop lengths.
const ChainLengths& knownChainLengths() {
    static const ChainLengths seed{{169, 3},   {363601, 3}, {1454, 3}, {871, 2},  {872, 2},   {45361, 2},
                                   {45362, 2}, {1, 1},      {2, 1},    {145, 1}, {40585, 1}};
    return seed;
}

// d! for a digit d: d is compared with 0, 1, ..., 9 in turn, and the first
// equal one gives the value.
Integer digitFactorial(const Integer& d) {
    if (d == 0) return 1;
    if (d == 1) return 1;
    if (d == 2) return 2;
    if (d == 3) return 6;
    if (d == 4) return 24;
    if (d == 5) return 120;
    if (d == 6) return 720;
    if (d == 7) return 5040;
    if (d == 8) return 40320;
    if (d == 9) return 362880;
    failNoAlternative("74:(5,20)-(15,15)");
}

// The sum of the factorials of the decimal digits of n >= 0.
Integer digitFactorialSum(const Integer& n) {
    Integer sum = 0;
    for (const char digit : n.toString()) sum += digitFactorial(digit - '0');
    return sum;
}

// The chain length of n and the map extended by every number whose length
// was worked out on the way. The walk goes on to the first number in the
// map; the new numbers then get their lengths from the last one back to n.
std::pair<Integer, ChainLengths> chainLength(const Integer& n, ChainLengths map) {
    std::vector<Integer> walked;
    Integer term = n;
    std::optional<Integer> known;
    while (!(known = lookup(map, term))) {
        walked.push_back(term);
        term = digitFactorialSum(term);
    }
    Integer length = *known;
    for (auto number = walked.rbegin(); number != walked.rend(); ++number) {
        length += 1;
        map.emplace(*number, length);
    }
    return {length, std::move(map)};
}

// The starts from 1000000 down to 3, threading one map through all of them.
Integer sixtyTermChains() {
    Integer count = 0;
    ChainLengths map = knownChainLengths();
    for (Integer start = 1000000; start >= 3; start -= 1) {
        auto [length, extended] = chainLength(start, std::move(map));
        map = std::move(extended);
        if (length == 60) count += 1;
    }
    return count;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(sixtyTermChains())); });
}
