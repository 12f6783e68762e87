// 74 beside its int64_t twin: the same memo map from numbers to chain
// lengths, threaded through the starts from 1000000 down to 3.
#include <cstdint>
#include <map>

// Keeps the program's main from clashing with the one defined at the end.
#define main program_main
#include "bignum/74.cpp"
#undef main

#include "bench/digit_factorial_twin.hpp"
#include "bench/twin.hpp"

namespace {

constexpr std::int64_t expectedCount = 402;

namespace int64 {

constexpr std::string_view position = "74:(5,20)-(15,15)";

using ChainLengths = std::map<std::int64_t, std::int64_t>;

// The members of the loops with their loop lengths: 169, 363601 and 1454 lead round to each other,
// and 145 leads to itself. They stop the recursion, which would otherwise circle without end.
const ChainLengths& knownChainLengths() {
    static const ChainLengths seed{{169, 3},   {363601, 3}, {1454, 3}, {871, 2},  {872, 2},   {45361, 2},
                                   {45362, 2}, {1, 1},      {2, 1},    {145, 1}, {40585, 1}};
    return seed;
}

std::int64_t chainLength(std::int64_t n, ChainLengths& lengths) {
    if (const auto found = lengths.find(n); found != lengths.end()) return found->second;
    // One more than the length of the next number's chain. 69 leads to 363600 and then 1454, whose
    // seeded 3 makes them 4 and 5.
    const std::int64_t length = chainLength(twin::digitFactorialSum(n, position), lengths) + 1;
    lengths.emplace(n, length);
    return length;
}

std::int64_t sixtyTermChains() {
    std::int64_t count = 0;
    // A fresh copy for each call, so that every repetition fills the map again and does not time
    // mere lookups.
    ChainLengths lengths = knownChainLengths();
    for (std::int64_t start = 1000000; start >= 3; --start)
        if (chainLength(start, lengths) == 60) ++count;
    return count;
}

}  // namespace int64

}  // namespace

int main(int argc, char** argv) {
    return twin::run(argc, argv,
                     {{"74", twin::answering("program", sixtyTermChains, expectedCount),
                       twin::answering("twin", int64::sixtyTermChains, expectedCount)}});
}
