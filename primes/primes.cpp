/*
 * Decides primality by trial division and builds prime tables in two ways. listOfPrimes tests each
 * number against the primes it has already found, while the sieve strikes out multiples; both
 * overwrite whatever their outputs held before.
 */
#include "primes.hpp"

#include <algorithm>
#include <cmath>

namespace {

// floor(sqrt(x)) as the routines define it: the double square root, truncated.
long squareBound(long x) { return static_cast<long>(std::sqrt(static_cast<double>(x))); }

// Rosser–Schoenfeld: pi(x) < 1.25506 x / ln x for x > 1.
long primeCountBound(long limit) {
    const double x = static_cast<double>(limit);
    // Needs a limit above 1, since ln 1 = 0. For limit 2 the bound 3.62 is cut to 3, still above
    // the true count of 1.
    return static_cast<long>(x / std::log(x) * 1.25506);
}

}  // namespace

int isPrime(long x) {
    if (x < 2) return 0;
    const long bound = squareBound(x);
    for (long d = 2; d <= bound; ++d)
        if (x % d == 0) return 0;
    return 1;
}

bool isPrimeMem(long x, std::span<const long> primes) {
    if (x < 2) return false;
    if (x == 2 || x == 3) return true;
    const long bound = squareBound(x);
    for (std::size_t i = 0; i < primes.size() && primes[i] <= bound; ++i)
        if (x % primes[i] == 0) return false;
    return true;
}

long listOfPrimes(long limit, PrimeList& list, PrimeTable& table) {
    table.assign(static_cast<std::size_t>(std::max(limit, 0L)) + 1, 0);
    list.clear();
    if (limit < 2) {
        list.shrink_to_fit();
        return 0;
    }
    const long capacity = primeCountBound(limit);
    list.reserve(static_cast<std::size_t>(capacity));
    for (long j = 0; j <= limit; ++j) {
        // At j the list holds every prime below j, which is enough for the divisor test: 25 is
        // rejected by 5.
        if (isPrimeMem(j, list)) {
            list.push_back(j);
            table[static_cast<std::size_t>(j)] = 1;
        }
    }
    const long count = static_cast<long>(list.size());
    if (count < capacity) list.shrink_to_fit();
    return count;
}

void sieveOfEratosthenes(int limit, PrimeTable& table) {
    const int last = std::max(limit, 1);
    table.assign(static_cast<std::size_t>(last) + 1, 1);
    // Clearing entry 0 also keeps the loop below from striking multiples for i = 0, where a step
    // of 0 would never end.
    table[0] = 0;
    table[1] = 0;
    const int bound = static_cast<int>(std::sqrt(static_cast<double>(last)));
    for (int i = 0; i <= bound; ++i)
        if (table[static_cast<std::size_t>(i)] == 1)
            for (long multiple = 2L * i; multiple <= last; multiple += i)
                table[static_cast<std::size_t>(multiple)] = 0;
}
