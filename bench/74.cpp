// 74 beside its int64_t twin: the same memo map from numbers to chain
// lengths, threaded through the starts from 1000000 down to 3.
#include <cstdint>
#include <map>

#define main program_main
#include "bignum/74.cpp"
#undef main

#include "bench/twin.hpp"

namespace {

constexpr std::int64_t expectedCount = 402;

namespace int64 {

using ChainLengths = std::map<std::int64_t, std::int64_t>;

const ChainLengths& knownChainLengths() {
    static const ChainLengths seed{{169, 3},   {363601, 3}, {1454, 3}, {871, 2},  {872, 2},   {45361, 2},
                                   {45362, 2}, {1, 1},      {2, 1},    {145, 1}, {40585, 1}};
    return seed;
}

std::int64_t digitFactorial(std::int64_t d) {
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

std::int64_t digitFactorialSum(std::int64_t n) {
    std::int64_t sum = 0;
    do {
        sum += digitFactorial(n % 10);
        n /= 10;
    } while (n > 0);
    return sum;
}

std::int64_t chainLength(std::int64_t n, ChainLengths& lengths) {
    if (const auto found = lengths.find(n); found != lengths.end()) return found->second;
    const std::int64_t length = chainLength(digitFactorialSum(n), lengths) + 1;
    lengths.emplace(n, length);
    return length;
}

std::int64_t sixtyTermChains() {
    std::int64_t count = 0;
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
