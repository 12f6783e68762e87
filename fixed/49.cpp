// Arithmetic sequences of three 4-digit primes that are permutations of one another.
#include <array>
#include <cstdio>

#include "primes.hpp"

namespace {

// Whether the last four decimal digits of a, b and c are the same multiset.
bool arePermutations(int a, int b, int c) {
    std::array<int, 10> countsA{}, countsB{}, countsC{};
    for (int k = 0; k < 4; ++k) {
        ++countsA[a % 10];
        a /= 10;
        ++countsB[b % 10];
        b /= 10;
        ++countsC[c % 10];
        c /= 10;
    }
    for (int d = 0; d < 10; ++d)
        if (countsA[d] != countsB[d] || countsB[d] != countsC[d] || countsC[d] != countsA[d])
            return false;
    return true;
}

}  // namespace

int main() {
    PrimeList list;
    PrimeTable table;
    listOfPrimes(10000, list, table);
    for (int step = 1; step <= 4498; ++step) {
        for (int p1 = 1000; p1 < 9999 - 2 * step; ++p1) {
            const int p2 = p1 + step;
            const int p3 = p2 + step;
            if (table[p1] && table[p2] && table[p3] && arePermutations(p1, p2, p3))
                std::printf("%d%d%d\n", p1, p2, p3);
        }
    }
    return 0;
}
