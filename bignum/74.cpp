// How many starts from 3 to 1000000 have a digit-factorial chain of exactly
// sixty distinct terms, with every chain length met kept in one memo map.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "failure.hpp"
#include "frame.hpp"
#include "integer.hpp"
#include "show.hpp"

namespace {

using ChainLengths = std::map<Integer, Integer>;

// The members of the loops in which every chain ends, with their loop lengths.
const ChainLengths& knownChainLengths() {
    static const ChainLengths seed{{169, 3},   {363601, 3}, {1454, 3}, {871, 2},  {872, 2},   {45361, 2},
                                   {45362, 2}, {1, 1},      {2, 1},    {145, 1}, {40585, 1}};
    return seed;
}

// d! for d = 0, 1, ..., 9, at index d.
constexpr std::array<std::int64_t, 10> digitFactorials{1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880};

// d! for a digit d: a case analysis with one alternative for each of 0, 1,
// ..., 9, tried in that order. At most one of them equals d, and only an
// inline d from 0 to 9 matches, so the value is read at index d.
Integer digitFactorial(const Integer& d) {
    if (!d.fitsInt64() || d.toInt64() < 0 || d.toInt64() > 9) failNoAlternative("74:(5,20)-(15,15)");
    return digitFactorials[static_cast<std::size_t>(d.toInt64())];
}

// The sum of the factorials of the decimal digits of n >= 0. The digits are
// taken by repeated division by 10, which gives those of the decimal text
// (0 has the one digit 0) without forming it; the order of the terms does
// not change the sum.
Integer digitFactorialSum(const Integer& n) {
    Integer sum = 0;
    Integer rest = n;
    do {
        auto [quotient, digit] = quotRem(rest, 10);
        sum += digitFactorial(digit);
        rest = std::move(quotient);
    } while (rest > 0);
    return sum;
}

// The chain length of n, with every number whose length is worked out on
// the way added to lengths. A number in the map gives its length at once;
// any other number is one more than its successor, which is worked out
// first, so the new numbers enter from the last one back to n. Each version
// of the map serves only the next step, so one map is updated in place.
Integer chainLength(const Integer& n, ChainLengths& lengths) {
    if (const auto found = lengths.find(n); found != lengths.end()) return found->second;
    Integer length = chainLength(digitFactorialSum(n), lengths) + 1;
    lengths.emplace(n, length);
    return length;
}

// The starts from 1000000 down to 3, threading one map through all of them.
Integer sixtyTermChains() {
    Integer count = 0;
    ChainLengths lengths = knownChainLengths();
    for (Integer start = 1000000; start >= 3; start -= 1)
        if (chainLength(start, lengths) == 60) count += 1;
    return count;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(sixtyTermChains())); });
}
