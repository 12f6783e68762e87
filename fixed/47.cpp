// The first of four consecutive numbers with four distinct prime factors each.
#include <cstdio>
#include <span>

#include "primes.hpp"

namespace {

// The number of distinct primes dividing x, by walking the ascending primes.
// The walk stops at a prime equal to x itself, so a prime x gives 0: only a
// count of 4 matters to the search.
int numOfPrimeFactors(int x, std::span<const long> primes) {
    int rem = x;
    int count = 0;
    for (std::size_t i = 0; i < primes.size() && primes[i] <= rem && primes[i] != x; ++i) {
        const int p = static_cast<int>(primes[i]);
        if (rem % p == 0) {
            ++count;
            while (rem != 0 && rem % p == 0) rem /= p;
            if (rem == 0) return count;
        }
    }
    return count;
}

}  // namespace

int main() {
    const long limit = 200000;
    PrimeList list;
    PrimeTable table;
    listOfPrimes(limit, list, table);
    int run = 0;
    for (long n = 5; n <= limit; ++n) {
        run = numOfPrimeFactors(static_cast<int>(n), list) == 4 ? run + 1 : 0;
        if (run == 4) {
            std::printf("%d\n", static_cast<int>(n - 3));
            return 0;
        }
    }
    return 0;
}
