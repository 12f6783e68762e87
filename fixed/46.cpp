// The smallest odd composite that is not a prime plus twice a square.
#include <cmath>
#include <cstdio>

#include "primes.hpp"

namespace {

// Whether n - p is twice a perfect square for some prime p below n.
bool isPrimePlusTwiceSquare(long long n, const PrimeList& primes) {
    for (const long p : primes) {
        if (p >= n) break;
        const long long x = (n - p) / 2;
        const long long r = static_cast<long long>(std::sqrt(static_cast<double>(x)));
        if (r * r == x) return true;
    }
    return false;
}

}  // namespace

int main() {
    const long limit = 10000;
    PrimeList list;
    PrimeTable table;
    listOfPrimes(limit, list, table);
    for (long long n = 37; n < limit; n += 2) {
        if (table[n] || isPrimePlusTwiceSquare(n, list)) continue;
        std::printf("%lli cannot be written as such.\n", n);
        return 0;
    }
    return 0;
}
