// Sum of the multiples of 3 or 5 below the limit given as the first argument.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "leading_number.hpp"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: 1 LIMIT\n", stderr);
        return EXIT_FAILURE;
    }
    const std::optional<int> limit = common::readLeadingNumber<int>(argv[1]);
    if (!limit) {
        std::fprintf(stderr, "1: number out of range: %s\n", argv[1]);
        return EXIT_FAILURE;
    }

    // 64-bit throughout, so every int limit gets its exact sum; below 1
    // there are no positive multiples, and the sum is 0.
    const long long n = *limit > 0 ? *limit - 1LL : 0LL;
    const long long p = n / 3, q = n / 5, r = n / 15;
    const long long s = 3 * ((p * (p + 1)) / 2) + 5 * ((q * (q + 1)) / 2) - 15 * ((r * (r + 1)) / 2);
    std::printf("%lld\n", s);
    return 0;
}
