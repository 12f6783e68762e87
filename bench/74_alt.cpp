// 74_alt beside its int64_t twin: every start's chain walked afresh to the
// first loop member.
#include <array>
#include <cstdint>

#define main program_main
#include "bignum/74_alt.cpp"
#undef main

#include "bench/twin.hpp"

namespace {

constexpr std::int64_t expectedCount = 402;

namespace int64 {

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
    failNoAlternative("74_alt:(4,20)-(14,15)");
}

std::int64_t digitFactorialSum(std::int64_t n) {
    std::int64_t sum = 0;
    do {
        sum += digitFactorial(n % 10);
        n /= 10;
    } while (n > 0);
    return sum;
}

template <std::size_t N>
bool isOneOf(std::int64_t n, const std::array<std::int64_t, N>& members) {
    for (const std::int64_t member : members)
        if (n == member) return true;
    return false;
}

std::int64_t walkChain(std::int64_t n, std::int64_t acc) {
    std::int64_t term = n;
    for (;;) {
        term = digitFactorialSum(term);
        if (isOneOf(term, addThree)) return acc + 3;
        if (isOneOf(term, addTwo)) return acc + 2;
        if (isOneOf(term, addOne)) return acc + 1;
        acc += 1;
    }
}

std::int64_t sixtyTermChains() {
    std::int64_t count = 0;
    for (std::int64_t start = 3; start <= 1000000; ++start)
        if (walkChain(start, 1) == 60) ++count;
    return count;
}

}  // namespace int64

}  // namespace

int main(int argc, char** argv) {
    return twin::run(argc, argv,
                     {{"74_alt", twin::answering("program", sixtyTermChains, expectedCount),
                       twin::answering("twin", int64::sixtyTermChains, expectedCount)}});
}
