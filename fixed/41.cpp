// The largest pandigital prime up to 7654321.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "primes.hpp"

namespace {

// x has n digits and they are 1 to n, each once.
bool isPandigital(int x) {
    if (x <= 0 || x >= 987654322) return false;
    const int size = static_cast<int>(1 + std::floor(std::log10(static_cast<double>(x))));
    std::vector<bool> seen(size, false);
    for (; x > 0; x /= 10) {
        const int d = x % 10;
        if (d == 0 || d > size || seen[d - 1]) return false;
        seen[d - 1] = true;
    }
    return std::all_of(seen.begin(), seen.end(), [](bool s) { return s; });
}

}  // namespace

int main() {
    PrimeList list;
    PrimeTable table;
    const long count = listOfPrimes(7654321, list, table);
    for (long i = count - 1; i >= 0; --i) {
        if (isPandigital(static_cast<int>(list[i]))) {
            std::printf("%ld\n", list[i]);
            break;
        }
    }
    return 0;
}
