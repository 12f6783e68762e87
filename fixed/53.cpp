// Binomial coefficients n choose r above one million for n up to 100, printing every
// coefficient computed on the way.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>

namespace {

// n choose r, printed on every call; 0 for r outside 0 to n. Each step forms
// C(n, i) = C(n, i - 1) * (n + 1 - i) / i with the common factor of i taken out first,
// over the smaller of r and n - r, so no intermediate exceeds the result. A coefficient
// beyond 64 bits is given as the largest long.
long choose(int n, int r) {
    long result = 0;
    if (r >= 0 && r <= n) {
        const int k = std::min(r, n - r);
        result = 1;
        for (int i = 1; i <= k; ++i) {
            const long g = std::gcd(result, static_cast<long>(i));
            if (__builtin_mul_overflow(result / g, (n + 1L - i) / (i / g), &result)) {
                result = std::numeric_limits<long>::max();
                break;
            }
        }
    }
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
