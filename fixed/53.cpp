// Binomial coefficients n choose r above one million for n up to 100, printing every
// coefficient computed on the way.
#include <cstdio>
#include <limits>

namespace {

// n choose r as the falling product n (n - 1) ... (n - r + 1) over r!, printed on
// every call. Every call of main keeps both products inside 64 bits; should one
// leave that range, the result is the largest long instead of an overflow.
long choose(int n, int r) {
    long num = 1;
    long den = 1;
    bool overflow = false;
    for (int i = 1; i <= r && !overflow; ++i)
        overflow = __builtin_mul_overflow(num, n + 1L - i, &num) ||
                   __builtin_mul_overflow(den, static_cast<long>(i), &den);
    const long result = overflow ? std::numeric_limits<long>::max() : num / den;
    std::printf("%d choose %d = %lli\n", n, r, static_cast<long long>(result));
    return result;
}

}  // namespace

int main() {
    // n = 23 is the first row above one million: 23 choose 10 to 23 choose 13.
    int count = 4;
    int r = 10;
    for (int n = 24; n <= 100; ++n) {
        while (choose(n, r - 1) > 1000000) --r;  // the row's last call, not above, prints too
        count += n - 2 * r + 1;                  // n choose r to n choose (n - r)
    }
    std::printf("Final r: %d; count: %d\n", r, count);
    return 0;
}
