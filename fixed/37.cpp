// Primes above 10 that stay prime as digits are removed from either end.
#include <cmath>
#include <cstdio>

#include "primes.hpp"

namespace {

// The table is filled by listOfPrimes in main before either truncation test reads it; main then
// sums the listed primes above 10 that pass both tests.
PrimeTable primesTable;

// Tests the last k digits for k = 1 to n: 3797 gives 7, 97, 797, 3797.
bool isLeftTrunc(int x) {
    const int n = static_cast<int>(1 + std::floor(std::log10(static_cast<double>(x))));
    for (int k = 1; k <= n; ++k) {
        const int m = static_cast<int>(std::pow(10.0, k));
        if (!primesTable[x % m]) return false;
    }
    return true;
}

// An inner 0 that isLeftTrunc lets through, as in 103 (3, 3, 103), fails here at 10.
bool isRightTrunc(int x) {
    for (; x > 0; x /= 10)
        if (!primesTable[x]) return false;
    return true;
}

}  // namespace

int main() {
    PrimeList list;
    const long count = listOfPrimes(1000000, list, primesTable);
    long sum = 0;
    for (long i = 0; i < count; ++i) {
        const int p = static_cast<int>(list[i]);
        if (isLeftTrunc(p) && isRightTrunc(p) && p > 10) {
            std::printf("%d\n", p);
            sum += p;
        }
    }
    std::printf("sum: %d\n", static_cast<int>(sum));
    return 0;
}
