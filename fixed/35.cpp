// Circular primes below one million: every rotation of the digits is prime.
#include <cmath>
#include <cstdio>
#include <vector>

#include "primes.hpp"

// Walks the listed primes, skips those already marked, and looks up the digit rotations of the
// rest in the table. When all of them are prime the whole set is marked in circular, which the
// last pass prints in ascending order and counts.
int main() {
    const int limit = 1000000;
    PrimeList list;
    PrimeTable table;
    const long count = listOfPrimes(limit, list, table);
    std::vector<bool> circular(limit + 1, false);

    for (long i = 0; i < count; ++i) {
        int x = static_cast<int>(list[i]);
        if (circular[x]) continue;  // a rotation of a circular prime found earlier
        const int n = static_cast<int>(1 + std::floor(std::log10(static_cast<double>(x))));

        std::vector<int> digits(n);  // least significant first
        for (int j = 0; j < n; ++j) {
            digits[j] = x % 10;
            x /= 10;
        }
        std::vector<int> rotation(n, 0);
        // For 197 the digits are 7, 9, 1 and the rotations 197, 719, 971; rotation[0] is the prime
        // again, as x is 0 by now.
        for (int j = 0; j < n; ++j)
            for (int k = j; k < n + j; ++k)
                rotation[j] += digits[k % n] * static_cast<int>(std::pow(10.0, k - j));

        bool allPrime = true;
        // A prime with a digit 0 fails here: one rotation ends in that 0 and is a multiple of ten.
        for (int j = 0; j < n && allPrime; ++j) allPrime = table[rotation[j]] != 0;
        if (allPrime)
            for (const int r : rotation) circular[r] = true;
    }
    list = {};
    table = {};

    int hits = 0;
    for (int k = 0; k <= limit; ++k) {
        if (circular[k]) {
            ++hits;
            std::printf("%d ", k);
        }
    }
    std::printf("\n%d\n", hits);
    return 0;
}
