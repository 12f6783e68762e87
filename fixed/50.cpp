// The prime below one million that is the sum of the most consecutive primes.
#include <cstdio>
#include <numeric>

#include "primes.hpp"

int main() {
    const int limit = 1000000;
    PrimeList list;
    PrimeTable table;
    const long count = listOfPrimes(limit, list, table);

    int recordLength = 22;
    int recordPrime = 953;
    // The sums pass the limit within the first few hundred primes, long
    // before either loop could reach the end of the list.
    for (int len = 22; len < limit && len <= count; ++len) {
        int sum = static_cast<int>(std::accumulate(list.begin(), list.begin() + len, 0L));
        if (sum > limit) break;
        if (table[sum]) {
            recordLength = len;
            recordPrime = sum;
            continue;
        }
        // Slide the window of len primes to the right; the leftmost prime sum wins.
        for (long j = len; j < limit && j < count; ++j) {
            sum += static_cast<int>(list[j] - list[j - len]);
            if (sum > limit) break;
            if (table[sum]) {
                recordLength = len;
                recordPrime = sum;
                break;
            }
        }
    }
    std::printf("%d terms: %d\n", recordLength, recordPrime);
    list = {};
    table = {};
    return 0;
}
