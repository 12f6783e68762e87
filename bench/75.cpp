// 75 beside its int64_t twin: the same counting of every multiple of every
// primitive perimeter in a dense array of counts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#define main program_main
#include "bignum/75.cpp"
#undef main

#include "bench/twin.hpp"

namespace {

constexpr std::int64_t expectedCount = 161667;

namespace int64 {

constexpr std::int64_t perimeterLimit = 1500000;

double limit() { return static_cast<double>(perimeterLimit); }

std::int64_t singlyFormedPerimeters() {
    // One extra slot makes the perimeter 1500000 itself a valid index.
    std::vector<std::int64_t> counts(static_cast<std::size_t>(limit()) + 1, 0);
    // The perimeter 2m(m + n) exceeds 2m * m, so no m above the square root of 750000, rounded
    // down to 866, can contribute.
    const auto lastM = static_cast<std::int64_t>(std::floor(std::sqrt(limit() / 2.0)));
    for (std::int64_t m = 2; m <= lastM; ++m) {
        std::vector<std::int64_t> coprimes;
        for (std::int64_t n = 1; n <= m - 1; ++n)
            if ((m * n) % 2 == 0 && std::gcd(m, n) == 1) coprimes.push_back(n);
        for (const std::int64_t n : coprimes) {
            const std::int64_t p = (2 * m) * (m + n);
            // For m = 2 and n = 1, p is 12 and kMax is 125000. A p above the limit gives 0 and
            // marks nothing.
            const auto kMax = static_cast<std::int64_t>(std::floor(limit() / static_cast<double>(p)));
            for (std::int64_t k = 1; k <= kMax; ++k) counts[static_cast<std::size_t>(p * k)] += 1;
        }
    }
    return std::count(counts.begin(), counts.end(), std::int64_t{1});
}

}  // namespace int64

}  // namespace

int main(int argc, char** argv) {
    return twin::run(argc, argv,
                     {{"75", twin::answering("program", singlyFormedPerimeters, expectedCount),
                       twin::answering("twin", int64::singlyFormedPerimeters, expectedCount)}});
}
