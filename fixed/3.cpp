// The largest prime factor of the number given as the first argument.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "leading_number.hpp"

namespace {

// The first divisor found is the smallest prime factor; the recursion goes on
// with the cofactor.
long long largestPrimeFactor(long long n) {
    if (n == 1 || n == 2) return n;
    const long long m = static_cast<long long>(std::sqrt(static_cast<double>(n)));
    for (long long i = 2; i <= m; ++i) {
        if (n % i == 0) {
            const long long f1 = largestPrimeFactor(i);
            const long long f2 = largestPrimeFactor(n / i);
            return f1 > f2 ? f1 : f2;
        }
    }
    return n;  // prime, or 0
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: 3 NUMBER\n", stderr);
        return EXIT_FAILURE;
    }
    const std::optional<long long> n = common::readLeadingNumber<long long>(argv[1]);
    if (!n) {
        std::fprintf(stderr, "3: number out of range: %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    if (*n < 0) {
        std::fprintf(stderr, "3: cannot factor a negative number: %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    std::printf("%lli\n", largestPrimeFactor(*n));
    return 0;
}
