// 74_alt beside its int64_t twin: every start's chain walked afresh to the
// first loop member.
#include <array>
#include <cstdint>

// The arrays addThree, addTwo and addOne used below come from the included program.
#define main program_main
#include "bignum/74_alt.cpp"
#undef main

#include "bench/digit_factorial_twin.hpp"
#include "bench/twin.hpp"

namespace {

constexpr std::int64_t expectedCount = 402;

namespace int64 {

constexpr std::string_view position = "74_alt:(4,20)-(14,15)";

template <std::size_t N>
bool isOneOf(std::int64_t n, const std::array<std::int64_t, N>& members) {
    for (const std::int64_t member : members)
        if (n == member) return true;
    return false;
}

// acc counts the terms so far, the start included, which is why callers pass 1. The first term
// found in one of the three arrays ends the walk and adds that array's fixed amount, so the loop
// itself is never walked round.
std::int64_t walkChain(std::int64_t n, std::int64_t acc) {
    std::int64_t term = n;
    for (;;) {
        term = twin::digitFactorialSum(term, position);
        if (isOneOf(term, addThree)) return acc + 3;
        if (isOneOf(term, addTwo)) return acc + 2;
        if (isOneOf(term, addOne)) return acc + 1;
        acc += 1;
    }
}

std::int64_t sixtyTermChains() {
    std::int64_t count = 0;
    // Nothing is remembered between starts, so their order has no effect on the count.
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
